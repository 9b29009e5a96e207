/*
 * Checks ReportView, a line buffer with a colour and bold flag for each line, a length limit, and
 * update batches that hold back repaints. ExpectLines compares every line's text, colour and bold
 * flag against a list. UpdateBatch begins an update when constructed and ends it when destroyed,
 * including during unwinding, and an observer set with SetObserver receives the Shown and Repaint
 * changes.
 */
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/report_view.h"

using namespace hohmodar;

namespace {

struct Expected {
    std::string text;
    TColor color;
    bool bold;
};

void ExpectLines(const ReportView& view, const std::vector<Expected>& expected)
{
    const auto lines = view.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    // Lines() is called a second time to check that reading the lines gives the same count again.
    EXPECT_EQ(view.Lines().size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(lines[i].text, expected[i].text);
        EXPECT_EQ(lines[i].color, expected[i].color);
        EXPECT_EQ(lines[i].bold, expected[i].bold);
    }
}

} // namespace

TEST(ReportView, AddLineSplitsAtLineBreaksInTheCallsOwnFormat)
{
    struct Case {
        const char* name;
        std::string text;
        TColor color;
        bool bold;
        std::vector<Expected> lines;
    };
    const Case cases[] = {
        {"empty text", "", clBlack, false, {{"", clBlack, false}}},
        {"CR LF", "one\r\ntwo", clNavy, true, {{"one", clNavy, true}, {"two", clNavy, true}}},
        {"lone CR", "one\rtwo", clPurple, true, {{"one", clPurple, true}, {"two", clPurple, true}}},
        {"lone LF", "one\ntwo", clMaroon, false, {{"one", clMaroon, false}, {"two", clMaroon, false}}},
        {"CR LF alone", "\r\n", clBlack, true, {{"", clBlack, true}, {"", clBlack, true}}},
        {"heading and value", "Именины:\rA\rB", clPurple, true,
         {{"Именины:", clPurple, true}, {"A", clPurple, true}, {"B", clPurple, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportView view;
        view.AddLine(c.text, c.color, c.bold);
        ExpectLines(view, c.lines);
        // Length counts the text as given plus one CR LF: "one\r\ntwo" is 8 characters and gives
        // 10, and "one\rtwo" gives 9, although both split into two lines; Text() returns those
        // same bytes.
        EXPECT_EQ(view.Length(), c.text.size() + 2);
        EXPECT_EQ(view.Text(), c.text + "\r\n");
        EXPECT_EQ(view.CaretPosition(), view.Length());
    }
}

TEST(ReportView, FormattingNeverCarriesOverAndClearStartsAfresh)
{
    ReportView view;
    view.AddLine("alarm", clRed, true);
    view.AddLine("word", clBlack, false);
    ExpectLines(view, {{"alarm", clRed, true}, {"word", clBlack, false}});

    view.Clear();
    EXPECT_EQ(view.Length(), 0u);
    EXPECT_EQ(view.Lines().size(), 0u);
    view.AddLine("second", clGreen, true);
    ExpectLines(view, {{"second", clGreen, true}});
    // After Clear, only the newest line's formatting run remains.
    EXPECT_EQ(view.Runs().size(), 1u);
}

TEST(ReportView, StopsAtTheLimitKeepingWhatFitted)
{
    ReportView view;
    const std::string line(98, 'x'); // 100 characters with its break
    for (int i = 0; i < 655; ++i)
        view.AddLine(line, clBlack, false);
    ASSERT_EQ(view.Length(), 65500u);
    try {
        view.AddLine(std::string(50, 'y'), clRed, true);
        FAIL() << "the append past the limit was taken";
    } catch (const ELineInsertionError& error) {
        EXPECT_STREQ(error.what(), "RichEdit line insertion error");
        EXPECT_EQ(ErrorReportText(error.what()), "RichEdit line insertion error.");
    }
    // The failed append still keeps as much of its text as fits, 36 of the 50 characters, in its
    // own colour, and leaves the length at the limit; any further append, even an empty one,
    // throws.
    EXPECT_EQ(view.Length(), ReportView::kMaxLength);
    const auto lines = view.Lines();
    ASSERT_EQ(lines.size(), 656u);
    EXPECT_EQ(lines.back().text, std::string(36, 'y'));
    EXPECT_EQ(lines.back().color, clRed);
    EXPECT_THROW(view.AddLine("", clBlack, false), ELineInsertionError);
    EXPECT_EQ(view.Length(), ReportView::kMaxLength);
}

TEST(ReportView, ATextThatFitsExactlyIsTaken)
{
    ReportView view;
    // kMaxLength - 2 characters plus the 2 of the break fill the limit exactly, so reaching it is
    // allowed and only the next append throws.
    view.AddLine(std::string(ReportView::kMaxLength - 2, 'a'), clBlack, false);
    EXPECT_EQ(view.Length(), ReportView::kMaxLength);
    EXPECT_THROW(view.AddLine("", clBlack, false), ELineInsertionError);
}

TEST(ReportView, OnlyTheOutermostBatchRepaintsAndVisibilityIsReportedOnce)
{
    ReportView view;
    std::vector<ReportView::Change> changes;
    view.SetObserver([&changes](ReportView::Change change) { changes.push_back(change); });
    {
        UpdateBatch outer(view);
        view.MakeVisible();
        view.Clear();
        {
            UpdateBatch inner(view);
            view.AddLine("a", clBlack, false);
        }
        view.AddLine("b", clBlack, false);
        view.MakeVisible();
        view.GoToTop();
        // Inside the outer batch, the two MakeVisible calls report Shown once and no Repaint, even
        // after the inner batch has ended.
        EXPECT_EQ(changes, std::vector<ReportView::Change>{ReportView::Change::Shown});
    }
    EXPECT_EQ(changes, (std::vector<ReportView::Change>{ReportView::Change::Shown, ReportView::Change::Repaint}));
    EXPECT_EQ(view.UpdateDepth(), 0);
    // GoToTop moves the caret to 0.
    EXPECT_EQ(view.CaretPosition(), 0u);
    view.EndUpdate(); // an unmatched end changes nothing
    EXPECT_EQ(view.UpdateDepth(), 0);
}

TEST(ReportView, TheBatchEndsWhenAnAppendFails)
{
    ReportView view;
    int repaints = 0;
    view.SetObserver([&repaints](ReportView::Change change) { repaints += change == ReportView::Change::Repaint; });
    try {
        UpdateBatch batch(view);
        // kMaxLength characters plus a break cannot fit, so AddLine throws inside the batch; the
        // batch's destructor, run during unwinding, must still end the update and report one
        // Repaint.
        view.AddLine(std::string(ReportView::kMaxLength, 'z'), clBlack, true);
    } catch (const ELineInsertionError&) {
    }
    EXPECT_EQ(view.UpdateDepth(), 0);
    EXPECT_EQ(repaints, 1);
}
