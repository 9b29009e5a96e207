/*
 * Tests FileLines, which reads a file a piece at a time into numbered lines, against TextLines,
 * which splits the same text held in memory. Both are drained through the LineSource interface by
 * All, and the tests also cover the per-line length cap and the open errors.
 */
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "packs/file_lines.h"
#include "tests/support/temp_folder.h"

namespace {

using hohmodar::FileLines;
using hohmodar::SourceLine;
using hohmodar::TextLines;

// Owns a copy of each line's text, its number and whether it was cut, so whole results compare
// with ==.
struct Line {
    std::string text;
    std::size_t number;
    bool cut;
    bool operator==(const Line&) const = default;
};

std::vector<Line> All(hohmodar::LineSource& source)
{
    std::vector<Line> lines;
    SourceLine line;
    while (source.Next(line))
        lines.push_back(Line{std::string(line.text), line.number, line.cut});
    return lines;
}

// Read a piece at a time, a file gives the lines the same text gives in memory, wherever the pieces
// end: a CR LF split between two pieces is one line end.
TEST(FileLines, GivesTheLinesOfTheTextWhereverItsPiecesEnd)
{
    const std::string texts[] = {
        "",
        "\n",
        "one",
        "one\ntwo\n",
        "a\r\nb\r\n\r\nc",
        "cr\rcr\r\rend\r",
        "mixed\r\n\n\r\r\nlast",
        std::string("nul\0inside\nx", 12),
    };
    TempFolder folder;
    for (const std::string& text : texts) {
        WriteBytes(folder / "f", text);
        TextLines memory(text);
        const std::vector<Line> expected = All(memory);
        // Piece sizes from 1 to one past the text size put a piece end at every byte, including
        // between a CR and its LF; the empty text is read once, with pieces of 1.
        for (std::size_t buffer = 1; buffer <= text.size() + 1; ++buffer) {
            SCOPED_TRACE(testing::Message() << "\"" << text << "\" in pieces of " << buffer);
            FileLines file(folder / "f", buffer);
            EXPECT_EQ(All(file), expected);
        }
    }
}

TEST(FileLines, CutsALineLongerThanTheCapAndSkipsTheRest)
{
    TempFolder folder;
    WriteBytes(folder / "f", "12345\r\n1234567890\r\nabc\n123456");
    for (std::size_t buffer : {1u, 3u, 4u, 64u}) {
        SCOPED_TRACE(buffer);
        FileLines file(folder / "f", buffer, 5);
        EXPECT_EQ(All(file), (std::vector<Line>{{"12345", 1, false}, {"12345", 2, true}, {"abc", 3, false},
                                                {"12345", 4, true}}));
    }
}

TEST(FileLines, RefusesWhatIsNoRegularFileAsAWholeReadDoes)
{
    TempFolder folder;
    // Gives the EFOpenError text when opening fails and "opened" otherwise.
    const auto message = [](const std::filesystem::path& path) {
        try {
            FileLines lines(path);
        } catch (const hohmodar::EFOpenError& error) {
            return std::string(error.what());
        }
        return std::string("opened");
    };
    std::filesystem::create_directory(folder / "dir");
    EXPECT_TRUE(message(folder / "dir").ends_with("\". Is a directory")) << message(folder / "dir");
    EXPECT_TRUE(message(folder / "none").ends_with("\". No such file or directory")) << message(folder / "none");
    // A device, where the system has one by that name (under Wine the name is no device).
    if (std::filesystem::is_character_file("/dev/null")) {
        EXPECT_TRUE(message("/dev/null").ends_with("\". Not a regular file")) << message("/dev/null");
        EXPECT_TRUE(message("/dev/null").starts_with("Cannot open file \"")) << message("/dev/null");
    }
}

} // namespace
