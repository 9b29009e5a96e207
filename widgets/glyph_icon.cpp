#include "widgets/glyph_icon.h"

#include <QPixmap>

namespace hohmodar {

QImage GlyphCell(const QImage& glyph, int numGlyphs, int cell)
{
    if (glyph.isNull() || numGlyphs < 1 || cell < 0 || cell >= numGlyphs)
        return {};
    const int cellWidth = glyph.width() / numGlyphs;
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    QImage image = glyph.copy(cell * cellWidth, 0, cellWidth, glyph.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00FFFFFFu) == (transparent & 0x00FFFFFFu))
                line[x] = 0;
    }
    return image;
}

QIcon GlyphIcon(const QImage& glyph, int numGlyphs)
{
    QIcon icon;
    const QImage normal = GlyphCell(glyph, numGlyphs, 0);
    if (normal.isNull())
        return icon;
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    const QImage greyed = GlyphCell(glyph, numGlyphs, 1);
    if (!greyed.isNull())
        icon.addPixmap(QPixmap::fromImage(greyed), QIcon::Disabled);
    return icon;
}

} // namespace hohmodar
