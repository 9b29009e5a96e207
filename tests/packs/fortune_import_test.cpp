/*
 * Checks ImportFortunes and FortuneImporter, which turn fortune files into an anecdote collection.
 * Entries are parted by % lines, each source is recoded from its named encoding to the code page,
 * and the collection holds a [config] count and a [data] section numbered from 0. Each result is
 * read back through ReadBackAnecdotes, so the tests judge what the program would show. The counts
 * of anecdotes, replaced characters, skipped blank entries and entries left out for length are
 * checked beside it.
 */
#include <gtest/gtest.h>

#include "tests/support/pack_files.h"
#include "packs/file_lines.h"
#include "packs/fortune_import.h"
#include "packs/source_text.h"

namespace {

using hohmodar::FortuneSource;
using hohmodar::ImportFortunes;

constexpr unsigned kCodePage = 1251;

// Fortune files in, the anecdotes the program reads back out of the written collection.
struct FortuneCase {
    const char* what;
    std::vector<std::string> files;
    std::vector<std::string> anecdotes; // UTF-8, "\x01" for the line marks
    // Expected counts of characters turned into ? and of blank entries skipped; both default to 0.
    std::size_t replaced = 0;
    std::size_t emptySkipped = 0;
};

TEST(ImportFortunes, EntriesBecomeAnecdotesThatReadBackAsWritten)
{
    // In the separator case, "%  " still parts entries but " %" is text, so b, " %" and c become
    // one anecdote joined by line marks.
    const FortuneCase cases[] = {
        {"two entries", {"one\n%\ntwo\n"}, {"one", "two"}},
        {"line breaks become line marks", {"line one\nline two\n%\n"}, {"line one\x01line two"}},
        {"CR LF line ends", {"a\r\nb\r\n%\r\nc\r\n"}, {"a\x01" "b", "c"}},
        {"blank lines and the blanks at both ends go, inner ones stay",
         {"\n  \n  text  \n\t\t-- sign\n\n%\n"}, {"text  \x01\t\t-- sign"}},
        {"a quoted entry keeps its quotes", {"\"Quoted\"\n%\n'single'\n%\n\"open only\n"},
         {"\"Quoted\"", "'single'", "\"open only"}},
        {"blank entries between separators are skipped and counted", {"a\n%\n   \n%\n%\nb\n"}, {"a", "b"}, 0, 2},
        {"blanks before the first separator and after the last are no entry", {"%\nfirst\n%\n\n"}, {"first"}},
        {"a separator may have blanks after it, not before", {"a\n%  \nb\n %\nc\n"}, {"a", "b\x01 %\x01" "c"}},
        {"characters the code page lacks become ? and are counted", {"Снеговик ☃ за 5 €\n%\nbad \xFF byte\n"},
         {"Снеговик ? за 5 €", "bad ? byte"}, 2},
        {"a NUL would end the value, so it becomes ?", {std::string("a\0b\n", 4)}, {"a?b"}, 1},
        {"keys go on from file to file", {"a\n", "b\n%\nc\n"}, {"a", "b", "c"}},
        {"an empty file adds nothing", {"", "x\n"}, {"x"}},
    };
    for (const FortuneCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FortuneSource> sources;
        for (const std::string& file : c.files)
            sources.push_back(FortuneSource{"fortunes", file});
        // The source name is what tooLong reports carry; none are expected in these cases.
        const auto import = ImportFortunes(sources, "UTF-8", kCodePage);
        std::vector<std::string> expected;
        for (const std::string& anecdote : c.anecdotes)
            expected.push_back(N(anecdote));
        TempFolder folder;
        EXPECT_EQ(ReadBackAnecdotes(folder, import.collection), expected);
        EXPECT_EQ(import.anecdotes, expected.size());
        EXPECT_EQ(import.replaced, c.replaced);
        EXPECT_EQ(import.emptySkipped, c.emptySkipped);
        EXPECT_TRUE(import.tooLong.empty());
    }
}

TEST(ImportFortunes, WritesTheCollectionLayoutWithCrLf)
{
    const FortuneSource source{"f", "first\nline\n%\nsecond\n"};
    // {&source, 1} passes one source as a span; the anecdotes are keyed 0 and 1 in order, with
    // \x01 for the line break inside the first.
    EXPECT_EQ(ImportFortunes({&source, 1}, "UTF-8", kCodePage).collection,
              "[config]\r\ncount=2\r\n\r\n[data]\r\n0=first\x01line\r\n1=second\r\n");
}

TEST(ImportFortunes, ReadsKoi8R)
{
    // "Привет, мир" in KOI8-R.
    const FortuneSource source{"koi8", "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2\n%\n"};
    const auto import = ImportFortunes({&source, 1}, "KOI8-R", kCodePage);
    TempFolder folder;
    EXPECT_EQ(ReadBackAnecdotes(folder, import.collection), std::vector<std::string>{N("Привет, мир")});
    EXPECT_EQ(import.replaced, 0u);
}

TEST(ImportFortunes, LeavesOutWhatTheReaderWouldCutAndTellsWhere)
{
    // The limit counts the value as read: a pair of quotes the writer adds does not count.
    const std::string fits(hohmodar::kMaxValueLength - 2, 'x');
    // fits plus its own two quotes is exactly kMaxValueLength as read, so it is kept.
    const std::string quoted = "\"" + fits + "\"";
    const std::string tooLong(hohmodar::kMaxValueLength + 1, 'y');
    const FortuneSource source{"long", "short\n%\n" + quoted + "\n%\n\n" + tooLong + "\n%\nlast\n"};
    const auto import = ImportFortunes({&source, 1}, "UTF-8", kCodePage);
    TempFolder folder;
    EXPECT_EQ(ReadBackAnecdotes(folder, import.collection), (std::vector<std::string>{"short", quoted, "last"}));
    ASSERT_EQ(import.tooLong.size(), 1u);
    EXPECT_EQ(import.tooLong[0].source, "long");
    EXPECT_EQ(import.tooLong[0].line, 6u);
    EXPECT_EQ(import.tooLong[0].length, tooLong.size());
}

// The limit counts the value once its blank lines and blanks at the ends are gone, however many lines
// it is made of.
TEST(ImportFortunes, MeasuresAnEntryOfManyLinesAsTheReaderReadsIt)
{
    // With its inner blanks, a line mark and "x", just the limit; the blanks at its end do not count.
    const std::string full(hohmodar::kMaxValueLength - 4, 'z');
    const std::string half(hohmodar::kMaxValueLength / 2, 'h');
    const FortuneSource source{"lines", "\n  " + full + "  \n" + "x\t\n  \n\n%\n" + half + "\n\n" + half + "\n"};
    const auto import = ImportFortunes({&source, 1}, "UTF-8", kCodePage);
    TempFolder folder;
    EXPECT_EQ(ReadBackAnecdotes(folder, import.collection), std::vector<std::string>{full + "  \x01x"});
    ASSERT_EQ(import.tooLong.size(), 1u);
    EXPECT_EQ(import.tooLong[0].line, 7u);
    EXPECT_EQ(import.tooLong[0].length, 2 * half.size() + 2);
}

// Read from a file, a line too long to keep leaves its entry out as one too long; the others stay.
TEST(ImportFortunes, AFileWithALineTooLongToKeepLeavesItsEntryOut)
{
    TempFolder folder;
    WriteBytes(folder / "f", "short\n%\nfirst\n" + std::string(2 * hohmodar::kMaxSourceLine, 'y') + "\n%\nlast");
    hohmodar::FortuneImporter importer("UTF-8", kCodePage);
    importer.AddFile("f", folder / "f");
    const auto import = importer.Finish();
    EXPECT_EQ(ReadBackAnecdotes(folder, import.collection), (std::vector<std::string>{"short", "last"}));
    ASSERT_EQ(import.tooLong.size(), 1u);
    EXPECT_EQ(import.tooLong[0].source, "f");
    EXPECT_EQ(import.tooLong[0].line, 3u);
    EXPECT_GT(import.tooLong[0].length, hohmodar::kMaxValueLength);
}

TEST(ImportFortunes, TellsWhichEncodingsFit)
{
    using hohmodar::EncodingFit;
    using hohmodar::SourceEncodingFit;
    EXPECT_EQ(SourceEncodingFit("UTF-8"), EncodingFit::Fits);
    EXPECT_EQ(SourceEncodingFit("KOI8-R"), EncodingFit::Fits);
    // UTF-16 gives each ASCII character two bytes, so it is told apart from a name that matches no
    // encoding.
    EXPECT_EQ(SourceEncodingFit("UTF-16LE"), EncodingFit::NotAsciiBased);
    EXPECT_EQ(SourceEncodingFit("NO-SUCH-ENCODING"), EncodingFit::Unknown);
}

} // namespace
