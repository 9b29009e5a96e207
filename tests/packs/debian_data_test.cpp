#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/whole_file.h"
#include "core/exceptions.h"
#include "tests/support/pack_files.h"
#include "packs/calendar_import.h"
#include "packs/fortune_import.h"

// Debian's own data, where its packages fortunes-ru and calendar put it; scripts/install-deps
// installs both. The figures are those of fortunes-ru 1.52 and of calendar's Russian files.

namespace {

using namespace hohmodar;

constexpr unsigned kCodePage = 1251;
const std::filesystem::path kFortunes = "/usr/share/games/fortunes/ru";
const std::filesystem::path kRussianCalendar = "/usr/share/calendar/ru_RU/calendar.all";

// The text files of the package: its ".dat" files are indexes, and its ".u8" names are links (which
// Wine shows as plain files).
std::vector<FortuneSource> FortuneFiles()
{
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(kFortunes))
        if (entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat" &&
            entry.path().extension() != ".u8")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<FortuneSource> sources;
    for (const auto& path : paths)
        sources.push_back(FortuneSource{path.filename().string(), std::string(ReadWholeFile(path).View())});
    return sources;
}

TEST(DebianFortunes, BecomeACollectionOfTwentyThousandAnecdotes)
{
    if (!std::filesystem::is_directory(kFortunes))
        GTEST_SKIP() << "fortunes-ru is not installed: no " << kFortunes;
    const std::vector<FortuneSource> sources = FortuneFiles();
    ASSERT_EQ(sources.size(), 98u);
    const FortuneImport import = ImportFortunes(sources, "UTF-8", kCodePage);
    EXPECT_EQ(import.anecdotes, 20899u);
    EXPECT_EQ(import.emptySkipped, 9u);
    EXPECT_TRUE(import.tooLong.empty());
    // Four box-drawing characters of the file "computer" (U+2555) have no place in Windows-1251.
    EXPECT_EQ(import.replaced, 4u);
    const auto computer = std::find_if(sources.begin(), sources.end(), [](const auto& s) { return s.name == "computer"; });
    ASSERT_NE(computer, sources.end());
    EXPECT_EQ(ImportFortunes({&*computer, 1}, "UTF-8", kCodePage).replaced, 4u);

    TempFolder folder;
    WriteBytes(folder / "anecs.dat", import.collection);
    TIniFile collection(folder / "anecs.dat");
    EXPECT_EQ(collection.ReadInteger("config", "count", 0), 20899);
    // The first entry of the first file, "2001.03".
    EXPECT_EQ(collection.ReadString("data", "0", ""),
              N("Аппетит приходит... и уходит, а кушать хочется всегда.\x01\t\t-- Евгений Кащеев"));
    EXPECT_NE(collection.ReadString("data", "20898", ""), "");
}

TEST(DebianCalendar, TheRussianFilesBecomeOneSection)
{
    if (!std::filesystem::is_regular_file(kRussianCalendar))
        GTEST_SKIP() << "calendar is not installed: no " << kRussianCalendar;
    const FileBytes bytes = ReadWholeFile(kRussianCalendar);
    const CalendarSource all{kRussianCalendar, bytes.View(), bytes.Identity()};
    const CalendarImport import = ImportCalendar({&all, 1}, "Dates", kCodePage, ReadCalendarFile);
    // calendar.all and the five files it includes.
    EXPECT_EQ(import.files, 6u);
    EXPECT_EQ(import.keys, 144u);
    EXPECT_EQ(import.entries, 162u);
    EXPECT_EQ(import.replaced, 0u);
    EXPECT_EQ(import.repeats, 1u); // Christmas, both a holiday and a feast

    std::map<std::string, int> reasons;
    for (const CalendarOmitted& line : import.omitted)
        ++reasons[line.reason];
    // The ten days counted from Pascha ("Пасха-48", ...) are kept as keys.
    const std::map<std::string, int> expected{
        {"a date marked \"*\" as varying from year to year", 4}, // the equinoxes and solstices
    };
    EXPECT_EQ(reasons, expected);

    TempFolder folder;
    const std::vector<std::string> lines = ReadBackSection(folder, import.eventFile, "Dates");
    for (const char* line : {"WDM7-1.11=День матери", "WDM72.03=День работников геодезии и картографии",
                             "07.01=Рождество Христово", "12.06=День России",
                             "23.02=День защитника Отечества%nДень победы Красной Армии над кайзеровскими войсками "
                             "Германии (1918 год)",
                             "Paskha-55=Масленица", "Paskha=Воскресение Христово",
                             "Paskha+49=День Святой Троицы. Пятидесятница"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(std::find(lines.begin(), lines.end(), N(line)), lines.end());
    }
    // They follow the days of the year, in the order of their days.
    ASSERT_EQ(lines.size(), 144u);
    EXPECT_EQ(lines[134], N("Paskha-55=Масленица"));
    EXPECT_EQ(lines[143], N("Paskha+49=День Святой Троицы. Пятидесятница"));
}

} // namespace
