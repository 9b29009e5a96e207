/*
 * Clamps a window frame into a screen area, one axis at a time.
 */
#include "widgets/window_placement.h"

#include <algorithm>

namespace hohmodar {
namespace {

int PlaceAlong(int start, int length, int areaStart, int areaLength)
{
    const int latest = areaStart + areaLength - length; // where the far edge meets the area's
    // Start 900, length 400 in the area 0 to 1000 gives min(900, 600) = 600; the max applied last
    // keeps an oversized frame at the area's start.
    return std::max(areaStart, std::min(start, latest));
}

} // namespace

QPoint PlaceInside(const QRect& frame, const QRect& available)
{
    return {PlaceAlong(frame.x(), frame.width(), available.x(), available.width()),
            PlaceAlong(frame.y(), frame.height(), available.y(), available.height())};
}

} // namespace hohmodar
