/*
 * Drives the main window's day chooser dialog over the fixture data and checks both the dialog and
 * the report it leads to. The fixture builds a form on a test context. Choose arms WhenModal
 * before triggering the menu action, because the trigger runs the modal dialog and returns only
 * once the dialog is closed; it then reads the view's text. ReportedErrors is shared by every
 * test, so SetUp clears it first.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/day_chooser_dialog.h"
#include "app/selvinoranecdot.h"
#include "gui_support.h"
#include "view_check.h"

using namespace hohmodar;
using namespace hohmodar::test;

namespace {

// The window over the fixture data, whose holiday file has entries for 15 and 16 March; the test
// clock shows Friday, 15 March 2024.
class DayChooser : public ::testing::Test {
protected:
    void SetUp() override { ReportedErrors().clear(); }

    // Chooses "События на дату…", lets act work the dialog, and gives what the view then shows.
    std::string Choose(const std::function<void(DayChooserDialog&)>& act)
    {
        WhenModal([act](QWidget* modal) {
            auto* dialog = dynamic_cast<DayChooserDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        form->N11->trigger();
        return form->View().Text();
    }

    // Members are built in declaration order: the context needs the scratch path, and the form
    // needs the context.
    TempFolder scratch;
    ProgramContext context = TestContext(FixtureFolder("data"), scratch.Path(), nullptr);
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(context);
};

} // namespace

TEST_F(DayChooser, OpensOnTodayInRussianWithWeeksFromMonday)
{
    ASSERT_TRUE(ShowActive(form.get()));
    bool seen = false;
    Choose([&](DayChooserDialog& dialog) {
        seen = true;
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("События на дату"));
        const QCalendarWidget* calendar = dialog.Calendar();
        EXPECT_EQ(calendar->selectedDate(), QDate(2024, 3, 15));
        EXPECT_EQ(calendar->yearShown(), 2024);
        EXPECT_EQ(calendar->monthShown(), 3);
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
        EXPECT_EQ(calendar->locale().language(), QLocale::Russian);
        EXPECT_EQ(calendar->locale().standaloneMonthName(3), QStringLiteral("март"));
        EXPECT_EQ(dialog.YesButton()->text(), QStringLiteral("Да"));
        EXPECT_TRUE(dialog.YesButton()->isDefault());
        EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("Отмена"));
        SaveScreenshot(&dialog, "day_chooser");
        dialog.CancelButton()->click();
    });
    // Fails if no modal window came up, since WhenModal then never calls act.
    EXPECT_TRUE(seen);
    // Cancelled: no command ran.
    EXPECT_FALSE(form->View().Visible());
    EXPECT_EQ(form->View().Length(), 0u);
    EXPECT_TRUE(ReportedErrors().empty());
}

TEST_F(DayChooser, ShowsTheChosenDaysReportUnderItsName)
{
    ASSERT_TRUE(ShowActive(form.get()));
    const std::string shown = Choose([](DayChooserDialog& dialog) {
        dialog.Calendar()->setSelectedDate(QDate(2024, 3, 16));
        dialog.YesButton()->click();
    });
    const std::vector<ViewLine> lines = form->View().Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, Narrow("Суббота, 16 марта 2024 года"));
    EXPECT_EQ(lines[0].color, clGreen);
    EXPECT_TRUE(lines[0].bold);
    EXPECT_EQ(lines[1].text, Narrow("Праздники дня:")) << "a chosen day is not today";
    EXPECT_EQ(lines[2].text, Narrow("Завтрашний праздник"));
    // A fixture text that this day's report must not contain.
    EXPECT_EQ(shown.find(Narrow("День проверки окон")), std::string::npos);
    EXPECT_TRUE(form->mem->isVisible());
    ExpectDocumentShowsModel(*form->mem);
    SaveScreenshot(form.get(), "day_chooser_report");

    // Past the first line it is the report the clock would give on that day, but for the holidays'
    // heading; today's report keeps its date line.
    context.clock = std::make_unique<FixedClock>(LocalDateTime{Date{2024, 3, 16}, 12, 0, 0, 0});
    // With the clock moved to the chosen day, Button1's report covers that same day and can be
    // compared with the chosen one.
    form->Button1->click();
    std::vector<ViewLine> today = form->View().Lines();
    EXPECT_EQ(today[0].text, Narrow("На часах суббота, 16 март 2024, 12:00."));
    today.erase(today.begin());
    std::vector<ViewLine> chosen = lines;
    chosen.erase(chosen.begin());
    ASSERT_EQ(today.size(), chosen.size());
    EXPECT_EQ(today[0].text, Narrow("Праздники сегодняшнего дня:"));
    // Only the holidays' heading may differ, so it is overwritten and the rest compared line by
    // line.
    chosen[0].text = today[0].text;
    for (std::size_t i = 0; i < today.size(); ++i)
        EXPECT_EQ(today[i].text, chosen[i].text) << i;
    EXPECT_TRUE(ReportedErrors().empty());
}
