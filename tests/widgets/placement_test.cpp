#include <gtest/gtest.h>

#include <QImage>

#include "widgets/glyph_icon.h"
#include "widgets/picture_placement.h"
#include "widgets/window_placement.h"

using namespace hohmodar;

TEST(PicturePlacement, FollowsThePictureControlsIntegerRule)
{
    struct Case {
        const char* name;
        int w, h, cw, ch;
        PictureOptions options;
        PictureRect expected;
    };
    const PictureOptions mainWindow{.center = true, .proportional = true, .stretch = true};
    const PictureOptions aboutWindow{.center = true, .proportional = true, .stretch = false};
    const Case cases[] = {
        {"main picture at the designed size", 756, 768, 398, 439, mainWindow, {0, 17, 398, 404}},
        {"about picture at the designed size", 708, 354, 697, 354, aboutWindow, {0, 3, 697, 348}},
        {"main picture in a wide window", 756, 768, 900, 439, mainWindow, {234, 0, 432, 439}},
        {"stretch enlarges proportionally", 100, 50, 400, 400, mainWindow, {0, 100, 400, 200}},
        {"wide picture limited by height", 300, 100, 600, 100, mainWindow, {150, 0, 300, 100}},
        {"square picture in a wide area", 50, 50, 200, 100, mainWindow, {50, 0, 100, 100}},
        {"without stretch a small picture keeps its size", 100, 50, 400, 400, aboutWindow, {150, 175, 100, 50}},
        {"truncating, not rounding", 3, 2, 2, 10, aboutWindow, {0, 4, 2, 1}},
        {"stretch without proportion fills the area", 10, 20, 30, 40, {.stretch = true}, {0, 0, 30, 40}},
        {"no centring keeps the top left", 756, 768, 398, 439, {.proportional = true}, {0, 0, 398, 404}},
        {"larger than the area, plain, centred", 100, 100, 50, 50, {.center = true}, {-25, -25, 100, 100}},
        {"an empty picture is drawn nowhere", 0, 10, 100, 100, mainWindow, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacePicture(c.w, c.h, c.cw, c.ch, c.options), c.expected);
    }
}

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
    EXPECT_EQ(greyed.pixelColor(10, 10).alpha(), 0);
    EXPECT_TRUE(GlyphCell(glyph, 2, 2).isNull());
    EXPECT_TRUE(GlyphIcon(QImage(), 2).isNull());
}

// A window keeps its designed place where its frame fits in the screen's usable area, and is moved the
// least that brings it inside where it does not.
TEST(WindowPlacement, KeepsTheDesignedPlaceOrMovesInsideTheScreen)
{
    const QRect screen(0, 0, 640, 512); // 1280 x 1024 at a scale factor of 2
    struct Case {
        const char* what;
        QRect frame;
        QRect available;
        QPoint placed;
    };
    const Case cases[] = {
        {"fits", QRect(380, 154, 400, 510), QRect(0, 0, 1280, 1024), QPoint(380, 154)},
        {"past the right and bottom edges", QRect(380, 154, 400, 510), screen, QPoint(240, 2)},
        {"above and left of the area, a panel at the top", QRect(-30, 10, 400, 300), QRect(0, 28, 640, 484),
         QPoint(0, 28)},
        {"larger than the area: its top left corner inside", QRect(100, 100, 800, 700), screen, QPoint(0, 0)},
        {"a second screen to the right", QRect(1500, 100, 400, 510), QRect(1280, 0, 1024, 768), QPoint(1500, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hohmodar::PlaceInside(c.frame, c.available), c.placed);
    }
}
