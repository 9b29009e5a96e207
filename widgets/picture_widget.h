#pragma once
#include <QImage>
#include <QWidget>

#include <functional>

#include "widgets/picture_placement.h"

namespace hohmodar {

// A picture control: paints its picture where the placement rule puts it and reports clicks.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(PictureOptions options, QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // Where the picture is drawn in the widget at its present size.
    PictureRect DrawnRect() const;

    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureOptions options_;
    QImage picture_;
    bool pressed_ = false;
};

} // namespace hohmodar
