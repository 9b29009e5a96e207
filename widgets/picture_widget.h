#pragma once
#include <QImage>
#include <QWidget>

#include <functional>

#include "forms/form.h"

namespace hohmodar {

// A picture control: paints its picture where the placement rule puts it and reports clicks.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(forms::PictureOptions options, QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // Where the picture is drawn in the widget at its present size.
    forms::Rect DrawnRect() const;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    forms::PictureOptions options_;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace hohmodar
