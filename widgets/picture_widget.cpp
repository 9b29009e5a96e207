/*
 * Shows a QImage at the rectangle forms::PlacePicture gives for the widget's current size, and
 * turns a left press and release inside it into OnClick. SetPicture stores the image and schedules
 * a repaint. Each paint recomputes the rectangle, so a resize needs no extra step.
 */
#include "widgets/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/placement.h"

namespace hohmodar {

PictureWidget::PictureWidget(forms::PictureOptions options, QWidget* parent) : QWidget(parent), options_(options) {}

void PictureWidget::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

forms::Rect PictureWidget::DrawnRect() const
{
    return forms::PlacePicture(picture_.width(), picture_.height(), width(), height(), options_);
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    const forms::Rect rect = DrawnRect();
    // An empty rectangle draws nothing.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(rect.left, rect.top, rect.width, rect.height), picture_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button over the control, as a button counts it.
void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // pressed_ is cleared on every release, so a later release without a fresh left press never
    // clicks.
    pressed_ = false;
    if (click && OnClick)
        OnClick();
}

} // namespace hohmodar
