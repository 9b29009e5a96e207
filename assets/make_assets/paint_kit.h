#pragma once
#include <QColor>
#include <QFont>
#include <QGradient>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

class QPainter;

namespace hohmodar::assets {

// A fixed sequence of numbers, so that every run scatters the beans and grains the same way.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double Next();                       // in [0, 1)
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

// The font of a Debian font package, refused when fontconfig would quietly give another family.
QFont RequireFont(const QString& family, double pixelSize, int weight, bool italic = false);

// The outline of a text, its base line starting at (0, 0), with extra room between letters.
QPainterPath TextPath(const QString& text, const QFont& font, double letterSpacing = 0);

// Moves a path so that its bounding box is centred on the given point.
QPainterPath CentredOn(const QPainterPath& path, QPointF centre);

// A soft copy of a premultiplied ARGB image: three box passes, close to a Gaussian of the radius.
QImage Blurred(const QImage& image, int radius);

// Paints a path's soft shadow: the path in the colour, blurred, offset.
void DrawSoftShadow(QPainter& painter, const QPainterPath& path, QColor colour, int radius, QPointF offset);

// Lettering in gold leaf: a dark cast shadow, a deep edge, then a gradient face.
void DrawGoldLettering(QPainter& painter, const QPainterPath& path, double shadow = 3);

// The gilt gradient along a line, bright at 'shine' (0..1).
void SetGoldStops(QGradient& gradient, double shine = 0.35);

QColor Mix(QColor a, QColor b, double t);

} // namespace hohmodar::assets
