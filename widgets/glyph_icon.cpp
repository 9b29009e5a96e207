/*
 * Cuts a speed-button glyph strip into equal cells and makes the bottom-left pixel's colour
 * transparent. It then builds an icon from the first cell as the normal picture and the second as
 * the disabled one, each widened with transparent columns on its right.
 */
#include "widgets/glyph_icon.h"

#include <QPixmap>

namespace hohmodar {

QImage GlyphCell(const QImage& glyph, int numGlyphs, int cell)
{
    if (glyph.isNull() || numGlyphs < 1 || cell < 0 || cell >= numGlyphs)
        return {};
    // Integer division drops leftover columns: a 50-pixel strip of 3 glyphs gives 16-pixel cells,
    // and the last two columns fall in no cell.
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

namespace {

QImage WithSpacing(const QImage& cell, int spacing)
{
    if (cell.isNull() || spacing <= 0)
        return cell;
    // The new image is spacing columns wider, transparent before the cell is copied into its left
    // part.
    QImage spaced(cell.width() + spacing, cell.height(), QImage::Format_ARGB32);
    spaced.fill(Qt::transparent);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            spaced.setPixel(x, y, cell.pixel(x, y));
    return spaced;
}

} // namespace

QIcon GlyphIcon(const QImage& glyph, int numGlyphs, int spacing)
{
    QIcon icon;
    const QImage normal = WithSpacing(GlyphCell(glyph, numGlyphs, 0), spacing);
    if (normal.isNull())
        return icon;
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    const QImage greyed = WithSpacing(GlyphCell(glyph, numGlyphs, 1), spacing);
    if (!greyed.isNull())
        icon.addPixmap(QPixmap::fromImage(greyed), QIcon::Disabled);
    return icon;
}

} // namespace hohmodar
