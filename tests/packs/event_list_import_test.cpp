/*
 * Checks that ImportEventList and ImportEventListFile turn a plain list of sections and "key text"
 * lines into an event file. Entries of one key in one section are joined with %n, and a repeated
 * section or a key in another letter case goes on with the first. Lines the program could not read
 * back are left out and reported with their line number and a reason. Counts of sections, keys,
 * entries and replaced characters come back beside the text, and ReadBackSection reads the result
 * through the profile reader to show it reads back.
 */
#include <gtest/gtest.h>

#include "packs/event_list_import.h"
#include "packs/file_lines.h"
#include "tests/support/pack_files.h"

using namespace hohmodar;

namespace {

// Characters this code page lacks become ? and are counted as replaced, as the check mark after
// J25.12 shows.
constexpr unsigned kCodePage = 1251;

} // namespace

TEST(EventListImport, JoinsTheEntriesOfAKeyAndKeepsTheOrderOfFirstAppearance)
{
    const std::string list = "# a comment\n"
                             "orphan before any section\n"
                             "[Dates]\n"
                             "08.03 Международный женский день\n"
                             "wdm7-1.11 День матери\n"
                             "\n"
                             "08.03   second entry \n"
                             "WDM7-1.11 \"quoted\"\n"
                             "01.05\n"
                             "a=b text\n"
                             "[Extended]\r\n"
                             "J25.12 Рождество ✓\r\n";
    const EventListImport import = ImportEventList(list, kCodePage);
    EXPECT_EQ(import.eventFile, N("[Dates]\r\n08.03=Международный женский день%nsecond entry\r\n"
                                  "wdm7-1.11=День матери%n\"quoted\"\r\n\r\n[Extended]\r\nJ25.12=Рождество ?\r\n"));
    EXPECT_EQ(import.sections, 2u);
    EXPECT_EQ(import.keys, 3u);
    EXPECT_EQ(import.entries, 5u);
    EXPECT_EQ(import.replaced, 1u);
    ASSERT_EQ(import.omitted.size(), 3u);
    EXPECT_EQ(import.omitted[0].line, 2u);
    EXPECT_EQ(import.omitted[0].reason, "an entry before the first section");
    EXPECT_EQ(import.omitted[1].line, 9u);
    EXPECT_EQ(import.omitted[1].reason, "a key without text");
    EXPECT_EQ(import.omitted[2].line, 10u);

    // A value that would lose a quote pair is stored so the reader gives it back whole.
    TempFolder folder;
    const std::string quoted = ImportEventList("[s]\nk \"both ends\"\n", kCodePage).eventFile;
    EXPECT_EQ(ReadBackSection(folder, quoted, "s"), std::vector<std::string>{"k=\"both ends\""});
}

TEST(EventListImport, WritesOnlyWhatTheReaderGivesBackAsItStands)
{
    const std::string longText(2047, 'x');
    const std::string list = "[Dates]\n"
                             "08.03 first\n"
                             "[Other]\n"
                             "01.01 other\n"
                             "[dates]\n"
                             "08.03 again\n"
                             "[a] text\n"
                             ";x text\n"
                             "09.05 " + longText + "\n"
                             "09.05 one too many\n"
                             "10.05 " + longText + "x\n";
    const EventListImport import = ImportEventList(list, kCodePage);

    // The repeated section goes on with the first, which is the one the reader heeds.
    TempFolder folder;
    EXPECT_EQ(ReadBackSection(folder, import.eventFile, "Dates"),
              (std::vector<std::string>{"08.03=first%nagain", "09.05=" + longText}));
    EXPECT_EQ(ReadBackSection(folder, import.eventFile, "Other"), std::vector<std::string>{"01.01=other"});
    EXPECT_EQ(import.sections, 2u);
    EXPECT_EQ(import.keys, 3u);
    EXPECT_EQ(import.entries, 4u);

    const std::vector<std::pair<std::size_t, std::string>> expected{
        {7, "a key with \"[\" first, which the program would read as a section"},
        {8, "a key with \";\" first, which the program would read as a comment"},
        {10, "the day's entries would pass the 2,047 characters the program reads"},
        {11, "the day's entries would pass the 2,047 characters the program reads"},
    };
    ASSERT_EQ(import.omitted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(import.omitted[i].line, expected[i].first);
        EXPECT_EQ(import.omitted[i].reason, expected[i].second);
    }
}

// Read from a file, a line too long to keep is left out, and the lines after it are read on.
TEST(EventListImport, AFileWithALineTooLongToKeepLeavesThatLineOut)
{
    TempFolder folder;
    WriteBytes(folder / "list", "[s]\nk " + std::string(2 * kMaxSourceLine, 'y') + "\r\nk2 kept\r\n");
    const EventListImport import = ImportEventListFile(folder / "list", kCodePage);
    EXPECT_EQ(import.eventFile, "[s]\r\nk2=kept\r\n");
    ASSERT_EQ(import.omitted.size(), 1u);
    EXPECT_EQ(import.omitted[0].line, 2u);
    EXPECT_EQ(import.omitted[0].reason, "a line longer than 1048576 bytes");
}
