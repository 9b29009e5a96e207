#pragma once
#include <QRectF>

class QPainter;

namespace hohmodar::assets {

// A carved and gilded picture frame filling the band between 'outer' and 'outer' shrunk by 'width', lit
// from the upper left; it casts a shadow onto what lies inside it.
void DrawGiltFrame(QPainter& painter, const QRectF& outer, double width);

// A thin gilt moulding, for plaques and labels inside the picture.
void DrawGiltBorder(QPainter& painter, const QRectF& rect, double width, double radius);

} // namespace hohmodar::assets
