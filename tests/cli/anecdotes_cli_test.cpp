/*
 * Runs the command-line program's anecdotes command against a fixture or a freshly written
 * collection. The tests check the plain text, the JSON lines, the count option, the seed and the
 * stop at the view's length limit. WriteCollection writes an anecs.dat with a config section, a
 * data section and CRLF line ends, and each test passes its folder with --data. JsonLine builds
 * the exact object line expected for one added line, and LineCount counts output lines by their
 * newlines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "build_settings.h"
#include "cli_runner.h"

namespace {

// The anecdote of one_anecdote/anecs.dat, whose two line marks make three lines.
const std::string kLine1 = "Приходит программист в булочную.";
const std::string kLine2 = "- Батон, пожалуйста.";
const std::string kLine3 = "- Вам какой версии?";

std::string JsonLine(const std::string& text, const char* color, bool bold)
{
    // The text is inserted unchanged, so callers pass it already escaped as the program writes it.
    // JsonLine("a", "#000000", true) gives {"text": "a", "color": "#000000", "bold": true} and a
    // newline.
    return "{\"text\": \"" + text + "\", \"color\": \"" + color + "\", \"bold\": " + (bold ? "true" : "false") + "}\n";
}

std::size_t LineCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A collection of count anecdotes, each the text of its own number, or one given anecdote.
void WriteCollection(const std::filesystem::path& folder, int count, const std::string& onlyAnecdote = "")
{
    // Entries are keyed 0 to count - 1. A count of 2 writes "0=anecdote 0" and "1=anecdote 1".
    std::string file = "[config]\r\ncount=" + std::to_string(count) + "\r\n[data]\r\n";
    for (int i = 0; i < count; ++i)
        file += std::to_string(i) + "=" + (onlyAnecdote.empty() ? "anecdote " + std::to_string(i) : onlyAnecdote) + "\r\n";
    WriteBytes(folder / "anecs.dat", file);
}

TEST(CliAnecdotes, TextShowsTheAnecdoteLinesThenTheSeparator)
{
    const CliRun run = RunCli({"anecdotes", "--data", Fixture("one_anecdote").string(), "--seed", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Each of the three lines ends with one newline, and the separator adds two more.
    EXPECT_EQ(run.out, kLine1 + "\n" + kLine2 + "\n" + kLine3 + "\n\n\n");
}

TEST(CliAnecdotes, JsonHasOneObjectForEachAddLine)
{
    const CliRun run = RunCli({"anecdotes", "--data", Fixture("one_anecdote").string(), "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, JsonLine(kLine1 + "\\r\\u000A" + kLine2 + "\\r\\u000A" + kLine3, "#000000", true) +
                           JsonLine("\\r\\u000A", "#000000", true));
}

TEST(CliAnecdotes, JsonEscapesQuotesBackslashesAndControlCharacters)
{
    TempFolder data;
    WriteCollection(data.Path(), 1, "say \"C:\\temp\"\tnow\x02 \xB9 5");
    const CliRun run = RunCli({"anecdotes", "--data", data.Path().string(), "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with(JsonLine("say \\\"C:\\\\temp\\\"\\u0009now\\u0002 № 5", "#000000", true)))
        << run.out;
}

TEST(CliAnecdotes, CountSetsHowManyAreShown)
{
    struct Case {
        const char* count;
        std::size_t objects;
    };
    // The count reads as the setting does: hexadecimal after $, x or 0x too.
    for (const Case& c : {Case{"3", 6}, Case{"1", 2}, Case{"0", 2}, Case{"-5", 2}, Case{"+2", 4}, Case{"0x3", 6},
                          Case{"$2", 4}, Case{" 2", 4}}) {
        SCOPED_TRACE(c.count);
        const CliRun run = RunCli({"anecdotes", "-n", c.count, "--data", Fixture("one_anecdote").string(), "--json"});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(LineCount(run.out), c.objects);
    }
}

TEST(CliAnecdotes, TheSeedRepeatsTheDraw)
{
    TempFolder data;
    WriteCollection(data.Path(), 1000);
    const auto draw = [&](const char* seed) {
        return RunCli({"anecdotes", "-n", "8", "--seed", seed, "--data", data.Path().string()}).out;
    };
    const std::string first = draw("7");
    // Eight one-line anecdotes, each followed by the two separator breaks, make 3 newlines apiece,
    // 24 in all. With 1000 different entries, seed 8 matching seed 7's draw by chance is unlikely.
    EXPECT_EQ(LineCount(first), 8u * 3);
    EXPECT_EQ(draw("7"), first);
    EXPECT_NE(draw("8"), first);
}

TEST(CliAnecdotes, AMissingDataFolderShowsTheOutdatedMessage)
{
    TempFolder data;
    const std::string message = "Данный плагин анекдотов устарел и имеет несовместимый формат. Скачайте и установите "
                                "новый плагин. Информация доступна на официальном сайте: " +
                                std::string(hohmodar::build::kDeveloperUrl);
    // For a folder that does not exist, the program shows the outdated-plugin message on standard
    // output, exits with 0 and writes nothing to standard error.
    const CliRun text = RunCli({"anecdotes", "--data", (data / "no such folder").string()});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, message + "\n");

    const CliRun json = RunCli({"anecdotes", "--data", (data / "no such folder").string(), "--json"});
    EXPECT_EQ(json.out, JsonLine(message, "#000000", true));
}

// Each pass takes 15 + 2 characters for the anecdote and 4 for the separator, 21 in all, and
// 65,536 = 3,120 * 21 + 16: the view's limit cuts the 3,121st anecdote after its CR.
TEST(CliAnecdotes, AHugeCountStopsAtTheViewsLimitWithStatusOne)
{
    TempFolder data;
    const std::string anecdote = "Fifteen chars!!";
    WriteCollection(data.Path(), 1, anecdote);

    const CliRun json = RunCli({"anecdotes", "-n", "1000000", "--data", data.Path().string(), "--json"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json.err, "RichEdit line insertion error.\n");
    // The 3,120 full passes give two objects each, and the cut anecdote gives one more, whose text
    // ends with the CR alone. The run exits with 1 and reports the insertion error on standard
    // error.
    EXPECT_EQ(LineCount(json.out), 3120u * 2 + 1);
    const std::string last = JsonLine(anecdote + "\\r", "#000000", true);
    ASSERT_GE(json.out.size(), last.size());
    EXPECT_EQ(json.out.substr(json.out.size() - last.size()), last);

    const CliRun text = RunCli({"anecdotes", "-n", "1000000", "--data", data.Path().string()});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.err, "RichEdit line insertion error.\n");
    // In text each full pass writes three newlines, and the cut anecdote is printed last with one
    // newline of its own.
    EXPECT_EQ(LineCount(text.out), 3120u * 3 + 1);
    EXPECT_TRUE(text.out.ends_with("\n\n" + anecdote + "\n"));
}

} // namespace
