/*
 * Checks that GlyphCell cuts a 32-by-16 glyph into a normal left cell and a greyed right cell,
 * each 16 pixels square, with the bottom-left colour transparent, and that an out-of-range cell or
 * an empty image gives a null result.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "widgets/glyph_icon.h"

using namespace hohmodar;

TEST(Glyph, CellsSideBySideWithTheBottomLeftColourTransparent)
{
    QImage glyph(32, 16, QImage::Format_RGB32);
    const QColor olive(128, 128, 0);
    glyph.fill(olive);
    glyph.setPixelColor(3, 4, Qt::red);    // normal cell
    glyph.setPixelColor(16 + 3, 4, Qt::gray); // greyed cell

    const QImage normal = GlyphCell(glyph, 2, 0);
    const QImage greyed = GlyphCell(glyph, 2, 1);
    ASSERT_EQ(normal.size(), QSize(16, 16));
    EXPECT_EQ(normal.pixelColor(3, 4), QColor(Qt::red));
    EXPECT_EQ(greyed.pixelColor(3, 4), QColor(Qt::gray));
    EXPECT_EQ(normal.pixelColor(0, 15).alpha(), 0);
    // (10, 10) is still olive in the greyed cell, so it must come out transparent like the corner.
    EXPECT_EQ(greyed.pixelColor(10, 10).alpha(), 0);
    EXPECT_TRUE(GlyphCell(glyph, 2, 2).isNull());
    EXPECT_TRUE(GlyphIcon(QImage(), 2).isNull());
}
