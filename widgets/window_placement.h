#pragma once
#include <QPoint>
#include <QRect>

namespace hohmodar {

// Where a window whose frame stands at frame goes on a screen whose usable area is available: where it
// stands when it fits, else moved the least that brings it inside; a frame larger than the area keeps its
// top left corner inside, so the title bar can be reached.
QPoint PlaceInside(const QRect& frame, const QRect& available);

} // namespace hohmodar
