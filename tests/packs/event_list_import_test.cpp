#include <gtest/gtest.h>

#include "packs/event_list_import.h"
#include "tests/support/pack_files.h"

using namespace hohmodar;

namespace {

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
