// What a user of any desktop program expects of the windows' frames and keys.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "about/rekl.h"
#include "app/day_chooser_dialog.h"
#include "app/report_view_widget.h"
#include "app/selvinoranecdot.h"
#include "app/setting_dialog.h"
#include "gui_support.h"
#include "forms/main_form.h"

using namespace hohmodar;
using namespace hohmodar::test;

namespace {

// The fixture gives each test a fresh scratch folder and a main form over the "data" fixtures.
// Fields are built in declaration order, so scratch and context exist before the form that takes
// context.
class WindowEdges : public ::testing::Test {
protected:
    // Clearing the reported errors before each test keeps errors left from an earlier test out of
    // this test's checks.
    void SetUp() override { ReportedErrors().clear(); }

    TempFolder scratch;
    ProgramContext context = TestContext(FixtureFolder("data"), scratch.Path(), nullptr);
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(context);
};

// A dialog passes only when its minimum and maximum sizes match, its current size equals them, and
// it asks for custom hints without minimise or maximise buttons.
void ExpectFixedWithoutMaximiseBox(QWidget* dialog)
{
    EXPECT_TRUE(dialog->windowFlags() & Qt::CustomizeWindowHint) << "else the window system adds its boxes";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->size(), dialog->minimumSize());
}

// The columns of the image that hold anything but the background of its left edge's middle.
std::vector<bool> DrawnColumns(const QImage& image)
{
    // The pixel at (1, height / 2) is taken as the background. The scan leaves out the top two and
    // bottom two rows, so a border there marks no column. For a height of 20, rows 2 to 17 are
    // scanned.
    const QRgb background = image.pixel(1, image.height() / 2);
    std::vector<bool> drawn(static_cast<std::size_t>(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (image.pixel(x, y) != background)
                drawn[static_cast<std::size_t>(x)] = true;
    return drawn;
}

} // namespace

TEST_F(WindowEdges, DialogsKeepTheirSizeAndHaveNoMaximiseBox)
{
    ASSERT_TRUE(ShowActive(form.get()));
    // Each handler is set up before the trigger that opens its dialog. It counts the dialog,
    // checks it and rejects it, so a count of 2 shows both dialogs opened.
    int seen = 0;
    WhenModal([&](QWidget* modal) {
        ++seen;
        ExpectFixedWithoutMaximiseBox(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    form->N9->trigger();
    WhenModal([&](QWidget* modal) {
        ++seen;
        ExpectFixedWithoutMaximiseBox(modal);
        static_cast<QDialog*>(modal)->reject();
    });
    form->N11->trigger();
    EXPECT_EQ(seen, 2);

    // The about form is checked straight after construction, without being shown.
    TForm2 about(context.shellOpen, form.get());
    ExpectFixedWithoutMaximiseBox(&about);
}

TEST_F(WindowEdges, ControlHomeAndEndGoToTheEndsOfALongReport)
{
    ASSERT_TRUE(ShowActive(form.get()));
    {
        // The lines are added inside one batch, and GoToTop runs before the batch ends, so the
        // scroll bar is expected to start at 0.
        const UpdateBatch batch(form->View());
        form->View().MakeVisible();
        // Three hundred lines make the report taller than the view, so the scroll bar gets a
        // maximum above 0 to move between.
        for (int i = 0; i < 300; ++i)
            form->View().AddLine("line " + std::to_string(i), clBlack, false);
        form->View().GoToTop();
    }
    QScrollBar* scroll = form->mem->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    ASSERT_EQ(scroll->value(), 0);
    // The keys go to the memo widget itself, which must send the scroll bar to its maximum and
    // back to 0.
    QTest::keyClick(form->mem, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    QTest::keyClick(form->mem, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(scroll->value(), 0);
}

TEST_F(WindowEdges, AltAloneHighlightsTheMenuBarAndF10OpensItsFirstMenu)
{
    ASSERT_TRUE(ShowActive(form.get()));
    // Alt pressed and released on its own must only highlight the first menu's title. Escape then
    // leaves the highlight, so F10 is tried from a closed bar.
    QTest::keyClick(form.get(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(form->MainMenu1->activeAction(), form->N1->menuAction());
    EXPECT_FALSE(form->N1->isVisible()) << "Alt highlights, it does not open";
    QTest::keyClick(form->MainMenu1, Qt::Key_Escape);

    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_TRUE(form->N1->isVisible());
    form->N1->close();
}

// The glyph and the caption beside it stand apart, as a speed button's spacing sets them.
TEST_F(WindowEdges, SpeedButtonGlyphsKeepTheirDistanceFromTheCaption)
{
    ASSERT_TRUE(ShowActive(form.get()));
    for (QToolButton* button : {form->Button1, form->Button2}) {
        SCOPED_TRACE(button->text().toStdString());
        // The scan first skips blank columns. The next run of drawn columns is the glyph, and the
        // blank run after it is the gap. A drawn column must follow for the caption. For columns
        // 0,0,1,1,1,0,0,0,0,0,1 the glyph spans columns 2 to 4, the gap is 5 and the caption
        // starts at column 10.
        const std::vector<bool> drawn = DrawnColumns(button->grab().toImage());
        std::size_t x = 0;
        while (x < drawn.size() && !drawn[x])
            ++x;
        while (x < drawn.size() && drawn[x]) // the glyph
            ++x;
        std::size_t gap = 0;
        for (; x < drawn.size() && !drawn[x]; ++x)
            ++gap;
        ASSERT_LT(x, drawn.size()) << "no caption after the glyph";
        // The spacing is read from the form description under the button's object name.
        const int spacing = forms::MainForm().Get(button->objectName().toStdString()).spacing;
        EXPECT_EQ(spacing, 4) << "a speed button's own spacing";
        EXPECT_GE(gap, static_cast<std::size_t>(spacing));
    }
}
