/*
 * Shared painting helpers: a repeatable number sequence for placing things, font loading that
 * refuses substitutes, text turned into centred paths, a separable box blur behind soft shadows,
 * gold gradient stops, gold lettering and colour mixing. DrawGoldLettering chains the others:
 * DrawSoftShadow (which uses Blurred), a dark outline, a SetGoldStops fill and a lit edge.
 */
#include "paint_kit.h"

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace hohmodar::assets {

double Scatter::Next()
{
    // Numerical Recipes' linear congruential step: enough for placing things by eye.
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the lowest 8 bits, the weakest of such a step, and scales what remains by 2^24; the
    // same seed always yields the same sequence, so pictures repeat between runs.
    return (state_ >> 8) / double(1u << 24);
}

QFont RequireFont(const QString& family, double pixelSize, int weight, bool italic)
{
    QFont font(family);
    // The pixel size is truncated: 26.7 becomes 26.
    font.setPixelSize(int(pixelSize));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    // QFontInfo reports the family actually matched, which may be a fallback rather than the one
    // asked for.
    const QFontInfo info(font);
    // fontconfig names a family that two files of the package provide with its foundry: "P052 [urw]".
    if (info.family() != family && !info.family().startsWith(family + " ["))
        throw std::runtime_error("font family missing: " + family.toStdString() + " (got "
                                 + info.family().toStdString() + ")");
    return font;
}

QPainterPath TextPath(const QString& text, const QFont& font, double letterSpacing)
{
    QFont spaced(font);
    if (letterSpacing != 0)
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    QPainterPath path;
    // addText puts the baseline at y 0, so the glyphs sit mostly at negative y until CentredOn
    // moves them.
    path.addText(0, 0, spaced, text);
    return path;
}

QPainterPath CentredOn(const QPainterPath& path, QPointF centre)
{
    // Centres the bounding box, not the baseline: a box centred at (100, -20) moved to (378, 98)
    // shifts by (278, 118).
    return path.translated(centre - path.boundingRect().center());
}

namespace {

// One box pass along rows (or columns, with the strides swapped) of premultiplied pixels.
void BoxPass(const QRgb* source, QRgb* target, int count, int lines, int step, int lineStep, int radius)
{
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const QRgb* in = source + line * lineStep;
        QRgb* out = target + line * lineStep;
        // Clamping repeats the edge pixels, so borders do not darken towards black.
        auto at = [&](int i) { return in[std::clamp(i, 0, count - 1) * step]; };
        int a = 0, r = 0, g = 0, b = 0;
        for (int i = -radius; i <= radius; ++i) {
            const QRgb p = at(i);
            a += qAlpha(p), r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
        // A running window: write the average, then add the pixel entering on the right and drop
        // the one leaving on the left; radius 1 gives out[0] = (p0 + p0 + p1) / 3.
        for (int i = 0; i < count; ++i) {
            out[i * step] = qRgba(r / window, g / window, b / window, a / window);
            const QRgb add = at(i + radius + 1), drop = at(i - radius);
            a += qAlpha(add) - qAlpha(drop), r += qRed(add) - qRed(drop);
            g += qGreen(add) - qGreen(drop), b += qBlue(add) - qBlue(drop);
        }
    }
}

} // namespace

QImage Blurred(const QImage& image, int radius)
{
    // Premultiplied pixels let colour and alpha be averaged alike without fringes at transparent
    // edges.
    QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0)
        return a;
    QImage b(a.size(), a.format());
    const int w = a.width(), h = a.height();
    // Three box passes of half the radius approximate a Gaussian: radius 8 gives a 9-pixel window.
    const int box = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        // Rows go from a into b, columns back from b into a, so each pass ends in a; a line step
        // of w relies on 4-byte pixels leaving no row padding.
        BoxPass(reinterpret_cast<const QRgb*>(a.constBits()), reinterpret_cast<QRgb*>(b.bits()), w, h, 1, w, box);
        BoxPass(reinterpret_cast<const QRgb*>(b.constBits()), reinterpret_cast<QRgb*>(a.bits()), h, w, w, 1, box);
    }
    return a;
}

void DrawSoftShadow(QPainter& painter, const QPainterPath& path, QColor colour, int radius, QPointF offset)
{
    // A margin of three radii keeps the blurred edge from being cut off by the layer's border.
    const QRectF box = path.boundingRect().adjusted(-3 * radius, -3 * radius, 3 * radius, 3 * radius);
    // One extra pixel covers the fraction lost when toSize rounds the size.
    QImage layer(box.size().toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        p.fillPath(path, colour);
    }
    painter.drawImage(box.topLeft() + offset, Blurred(layer, radius));
}

void SetGoldStops(QGradient& gradient, double shine)
{
    // Clamping keeps every stop inside 0 to 1 and in order; shine 0.38 puts them at 0, 0.171,
    // 0.38, 0.535, 0.752, 0.876 and 1.
    const double s = std::clamp(shine, 0.1, 0.9);
    gradient.setColorAt(0.0, QColor(0x6b, 0x43, 0x0c));
    gradient.setColorAt(s * 0.45, QColor(0xc0, 0x8a, 0x22));
    gradient.setColorAt(s, QColor(0xff, 0xec, 0xa8));
    gradient.setColorAt(s + (1 - s) * 0.25, QColor(0xe0, 0xb0, 0x42));
    gradient.setColorAt(s + (1 - s) * 0.6, QColor(0x9a, 0x64, 0x14));
    gradient.setColorAt(s + (1 - s) * 0.8, QColor(0xd6, 0xa4, 0x3a));
    gradient.setColorAt(1.0, QColor(0x5c, 0x38, 0x08));
}

void DrawGoldLettering(QPainter& painter, const QPainterPath& path, double shadow)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (shadow > 0)
        DrawSoftShadow(painter, path, QColor(0, 0, 0, 170), int(shadow * 1.5), QPointF(shadow * 0.7, shadow));
    // The dark outline goes first; the fill then covers its inner half, leaving a dark rim
    // outside.
    painter.setPen(QPen(QColor(0x3a, 0x22, 0x04), std::max(1.0, shadow * 0.5), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    const QRectF box = path.boundingRect();
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    SetGoldStops(face, 0.38);
    painter.fillPath(path, face);
    // A thin lit edge along the upper rims of the letters.
    painter.setClipPath(path);
    painter.setPen(QPen(QColor(255, 248, 214, 150), std::max(0.8, shadow * 0.25)));
    // Inside the clip, the lowered stroke shows only just under each upper edge of the letters.
    painter.drawPath(path.translated(0, std::max(0.8, shadow * 0.35)));
    painter.restore();
}

QColor Mix(QColor a, QColor b, double t)
{
    // Interpolates each channel, alpha included: t 0 gives a, t 1 gives b, t 0.5 the midpoint.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace hohmodar::assets
