/*
 * Tests ShowRandomAnecdotes and its number drawing against fixture collections: the number of
 * anecdotes shown for a setting, line marks turned into line breaks, empty anecdotes for missing
 * numbers, the outdated message for collections without a usable count, the view's length limit,
 * how evenly anecdotes are picked, and how numbers become keys. Shown supplies a view that already
 * holds other content and counts its repaints, so the tests can check that a call replaces the
 * earlier content and repaints once. Anecdotes splits a view's runs into pairs of anecdote and
 * separator and checks their format along the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "anecdotes/anecdote_number.h"
#include "anecdotes/random_anecdotes.h"
#include "build_settings.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

namespace {

// HOHMODAR_FIXTURES_DIR comes from the build settings, so the tests find the fixtures wherever
// they run from.
const std::filesystem::path kFixtures = std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "anecdotes";

// The letters А to Ж, the seven anecdotes of the "seven" collection, in Windows-1251.
const std::set<std::string> kSeven = {"\xC0", "\xC1", "\xC2", "\xC3", "\xC4", "\xC5", "\xC6"};

// Runs the command on a view that showed something else before, counting its repaints.
struct Shown {
    ReportView view;
    int repaints = 0;

    Shown()
    {
        // A red, non-bold line, so the later black and bold checks and the single-run checks prove
        // that it was replaced.
        view.AddLine("16.03.2024 12:00:00", clRed, false);
        // Only Repaint changes are counted; the comparison adds 0 or 1.
        view.SetObserver([this](ReportView::Change change) { repaints += change == ReportView::Change::Repaint; });
    }
};

// The anecdotes a view shows, checking that each is followed by the separator, all black and bold.
std::vector<std::string> Anecdotes(const ReportView& view)
{
    std::vector<std::string> anecdotes;
    const auto& runs = view.Runs();
    // Anecdotes and separators alternate, so an odd number of runs means a separator is missing.
    EXPECT_EQ(runs.size() % 2, 0u);
    for (std::size_t i = 0; i + 1 < runs.size(); i += 2) {
        EXPECT_EQ(runs[i + 1].text, "\r\n\r\n") << "separator after anecdote " << i / 2;
        EXPECT_TRUE(runs[i].text.ends_with("\r\n"));
        // Drops the anecdote's own trailing CRLF, so a three-byte run such as a letter followed by
        // CRLF yields the one-letter anecdote.
        anecdotes.push_back(runs[i].text.substr(0, runs[i].text.size() - 2));
    }
    for (const ViewRun& run : runs) {
        EXPECT_EQ(run.color, clBlack);
        EXPECT_TRUE(run.bold);
    }
    return anecdotes;
}

} // namespace

TEST(RandomAnecdotes, ShowsTheSettingsNumberOfAnecdotesAndAtLeastOne)
{
    // Settings below one still show one anecdote: 0 and -5 both expect 1.
    const std::pair<std::int32_t, std::size_t> cases[] = {{1, 1}, {3, 3}, {0, 1}, {-5, 1}, {200, 200}};
    for (const auto& [setting, expected] : cases) {
        SCOPED_TRACE(setting);
        Shown shown;
        // A fixed seed keeps every case reproducible.
        Random random(11);
        ShowRandomAnecdotes(shown.view, FileLookup(kFixtures / "seven"), setting, random);

        const std::vector<std::string> anecdotes = Anecdotes(shown.view);
        ASSERT_EQ(anecdotes.size(), expected);
        for (const std::string& anecdote : anecdotes)
            EXPECT_TRUE(kSeven.contains(anecdote)) << anecdote;
        // Each anecdote takes three lines: its text and the two empty lines left by the separator.
        EXPECT_EQ(shown.view.Lines().size(), 3 * expected); // the anecdote and two empty lines
        EXPECT_TRUE(shown.view.Visible());
        EXPECT_EQ(shown.view.CaretPosition(), shown.view.Length()); // no go-to-top
        EXPECT_EQ(shown.view.UpdateDepth(), 0);
        // A single repaint, with UpdateDepth back at 0, shows that all the lines were added within
        // one update, whatever the count.
        EXPECT_EQ(shown.repaints, 1);
    }
}

TEST(RandomAnecdotes, LineMarksBecomeLineBreaks)
{
    ReportView view;
    Random random(1);
    ShowRandomAnecdotes(view, FileLookup(kFixtures / "two_marks"), 1, random);
    const auto lines = view.Lines();
    // Three lines from the anecdote's two line marks, plus the separator's two empty lines.
    ASSERT_EQ(lines.size(), 5u);
    // "Приходит мужик в магазин.", "— Есть колбаса?", "— Нет." in Windows-1251.
    EXPECT_EQ(NarrowToUtf8(lines[0].text, 1251), "Приходит мужик в магазин.");
    EXPECT_EQ(NarrowToUtf8(lines[1].text, 1251), "— Есть колбаса?");
    EXPECT_EQ(NarrowToUtf8(lines[2].text, 1251), "— Нет.");
    EXPECT_EQ(lines[3].text, "");
    EXPECT_EQ(lines[4].text, "");
    EXPECT_EQ(Anecdotes(view).size(), 1u);
}

TEST(RandomAnecdotes, NumbersWithoutAnAnecdoteShowEmpty)
{
    struct Case {
        const char* collection;
        double emptyShare; // expected share of empty anecdotes
    };
    const Case cases[] = {{"sparse", 0.4}, {"negative_count", 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collection);
        ReportView view;
        Random random(5);
        ShowRandomAnecdotes(view, FileLookup(kFixtures / c.collection), 1000, random);
        const std::vector<std::string> anecdotes = Anecdotes(view);
        ASSERT_EQ(anecdotes.size(), 1000u);
        int empty = 0;
        for (const std::string& anecdote : anecdotes)
            empty += anecdote.empty();
        // The expected shares depend on the fixture contents; with 1000 draws, the tolerance of
        // 0.05 allows a difference of 50 anecdotes.
        EXPECT_NEAR(empty / 1000.0, c.emptyShare, 0.05);
    }
}

TEST(RandomAnecdotes, ACollectionWithoutACountShowsTheOutdatedMessageAlone)
{
    const std::string expected = "Данный плагин анекдотов устарел и имеет несовместимый формат. Скачайте и установите "
                                 "новый плагин. Информация доступна на официальном сайте: " +
                                 std::string(build::kDeveloperUrl) + "\r\n";
    TempFolder empty;
    // An empty folder, a count that is missing, zero or not a number, and a folder that does not
    // exist must all give the same message.
    const std::filesystem::path folders[] = {empty.Path(), kFixtures / "count_missing", kFixtures / "count_zero",
                                             kFixtures / "count_text", kFixtures / "no such folder"};
    for (const auto& folder : folders) {
        SCOPED_TRACE(folder.filename().string());
        Shown shown;
        Random random(1);
        ShowRandomAnecdotes(shown.view, FileLookup(folder), 3, random);
        // Exactly one run: the message alone, with the earlier content gone.
        ASSERT_EQ(shown.view.Runs().size(), 1u);
        EXPECT_EQ(NarrowToUtf8(shown.view.Runs()[0].text, 1251), expected);
        EXPECT_EQ(shown.view.Runs()[0].color, clBlack);
        EXPECT_TRUE(shown.view.Runs()[0].bold);
        EXPECT_EQ(shown.view.UpdateDepth(), 0);
        EXPECT_EQ(shown.repaints, 1);
    }
}

TEST(RandomAnecdotes, AHugeSettingStopsAtTheViewsLimit)
{
    Shown shown;
    Random random(3);
    // The largest int32 setting cannot fit, so the view throws once its length reaches kMaxLength;
    // what was shown up to then stays.
    EXPECT_THROW(ShowRandomAnecdotes(shown.view, FileLookup(kFixtures / "seven"), 2147483647, random),
                 ELineInsertionError);
    EXPECT_EQ(shown.view.Length(), ReportView::kMaxLength);
    EXPECT_EQ(shown.view.UpdateDepth(), 0);
    EXPECT_EQ(shown.repaints, 1);
    // The first run is three bytes (a one-letter anecdote and CRLF), so the red line was cleared
    // before the failure.
    EXPECT_EQ(shown.view.Runs().front().text.size(), 3u) << "the earlier content was cleared";
}

TEST(RandomAnecdotes, EveryAnecdoteIsAboutEquallyLikely)
{
    for (const std::uint32_t seed : {1u, 2u, 3u, 2024u, 4294967295u}) {
        ReportView view;
        Random random(seed);
        // 7000 anecdotes at 7 characters each come to 49000 characters.
        constexpr int kPasses = 7000; // 7 characters each: within the view's limit
        ShowRandomAnecdotes(view, FileLookup(kFixtures / "seven"), kPasses, random);
        std::map<std::string, int> counts;
        for (const std::string& anecdote : Anecdotes(view))
            ++counts[anecdote];
        ASSERT_EQ(counts.size(), kSeven.size());
        double chiSquare = 0;
        for (const auto& [anecdote, count] : counts)
            chiSquare += std::pow(count - kPasses / 7.0, 2) / (kPasses / 7.0);
        EXPECT_LT(chiSquare, 22.46) << "seed " << seed; // 6 degrees of freedom, p = 0.001
    }
}

TEST(AnecdoteDraw, ANegativeCountDrawsFromItsUnsignedValue)
{
    struct Case {
        std::int32_t count;
        std::uint32_t bound;
    };
    // A negative count is read as its uint32 value: -1 gives 4294967295 and -5 gives 4294967291.
    const Case cases[] = {{7, 7}, {-2147483647, 2147483649u}, {-1, 4294967295u}, {-5, 4294967291u}};
    Random random(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        bool upperHalf = false;
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t r = DrawAnecdoteNumber(c.count, random);
            ASSERT_LT(r, c.bound);
            // A draw in the upper half shows that the whole range is used, not a small bound; for
            // -1 that means a draw of at least 2147483647.
            upperHalf |= r >= c.bound / 2;
        }
        EXPECT_TRUE(upperHalf);
    }
}

TEST(AnecdoteDraw, KeysAreSignedDecimalText)
{
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0, "0"}, {6, "6"}, {2147483647u, "2147483647"}, {2147483648u, "-2147483648"}, {4294967294u, "-2"}};
    for (const auto& [number, key] : cases)
        EXPECT_EQ(AnecdoteKey(number), key) << number;
}
