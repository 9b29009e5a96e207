#include <gtest/gtest.h>

#include "forms/main_form.h"
#include "forms/placement.h"

using namespace hohmodar::forms;

TEST(PicturePlacement, FollowsThePictureControlsIntegerRule)
{
    struct Case {
        const char* name;
        int w, h, cw, ch;
        PictureOptions options;
        Rect expected;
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

// A window keeps its designed place where its frame fits in the screen's usable area, and is moved the
// least that brings it inside where it does not.
TEST(WindowPlacement, KeepsTheDesignedPlaceOrMovesInsideTheScreen)
{
    const Rect screen{0, 0, 640, 512}; // 1280 x 1024 at a scale factor of 2
    struct Case {
        const char* what;
        Rect frame;
        Rect available;
        Rect placed;
    };
    const Case cases[] = {
        {"fits", Rect{380, 154, 400, 510}, Rect{0, 0, 1280, 1024}, Rect{380, 154, 400, 510}},
        {"past the right and bottom edges", Rect{380, 154, 400, 510}, screen, Rect{240, 2, 400, 510}},
        {"above and left of the area, a panel at the top", Rect{-30, 10, 400, 300}, Rect{0, 28, 640, 484},
         Rect{0, 28, 400, 300}},
        {"larger than the area: its top left corner inside", Rect{100, 100, 800, 700}, screen, Rect{0, 0, 800, 700}},
        {"a second screen to the right", Rect{1500, 100, 400, 510}, Rect{1280, 0, 1024, 768}, Rect{1500, 100, 400, 510}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceInside(c.frame, c.available), c.placed);
    }
}

// The main window's panels: the bar along the bottom at its designed height, the picture panel over the
// rest, and inside that panel's bevel the picture and the view over the same area.
TEST(Alignment, FollowsTheParentsSizeAsDesigned)
{
    const Form& form = MainForm();
    const auto rects = [&](const std::string& parent, const Rect& area) {
        std::vector<std::pair<std::string, Rect>> named;
        for (const PlacedComponent& placed : AlignChildren(form, parent, area))
            named.emplace_back(placed.name, placed.rect);
        return named;
    };
    using Named = std::vector<std::pair<std::string, Rect>>;
    EXPECT_EQ(rects("Form1", {0, 0, 400, 487}), (Named{{"Panel1", {0, 441, 400, 46}}, {"Panel2", {0, 0, 400, 441}}}));
    EXPECT_EQ(rects("Form1", {0, 0, 700, 600}), (Named{{"Panel1", {0, 554, 700, 46}}, {"Panel2", {0, 0, 700, 554}}}));
    EXPECT_EQ(rects("Form1", {0, 0, 300, 20}), (Named{{"Panel1", {0, 0, 300, 20}}, {"Panel2", {0, 0, 300, 0}}}));
    const Rect inner = InnerArea(form.Get("Panel2"), 400, 441);
    EXPECT_EQ(inner, (Rect{1, 1, 398, 439}));
    EXPECT_EQ(rects("Panel2", inner), (Named{{"Image1", inner}, {"mem", inner}}));
    // The bar's own children keep their designed places, the hidden button partly left of the bar.
    EXPECT_EQ(rects("Panel1", InnerArea(form.Get("Panel1"), 400, 46)).at(3), (std::pair<std::string, Rect>{"Button3", {-72, 5, 75, 25}}));
}
