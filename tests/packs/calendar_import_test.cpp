/*
 * Tests how single date fields are read and how calendar sources become one section of an event
 * file. ReadCalendarDate turns a field into one of four results: a fixed day, a weekday rule, a
 * day counted from a feast, or an omission with its reason. It reads the field through a
 * CalendarNames, which can be given local aliases. ImportCalendar and ImportCalendarFiles read the
 * sources and follow their includes, join the entries of each day, and count and list what they
 * leave out. The import tests read the written section back from a temporary folder and compare
 * its lines in order.
 */
#include <gtest/gtest.h>

#include "core/whole_file.h"
#include "core/exceptions.h"
#include "tests/support/pack_files.h"
#include "packs/calendar_dates.h"
#include "packs/calendar_import.h"
#include "packs/file_lines.h"

namespace {

using namespace hohmodar;

// The code page given to every CalendarNames and every import in these tests.
constexpr unsigned kCodePage = 1251;

// Gives the reason of an omission, or an empty string when the field was read, so that a failed
// expectation shows why a form was refused.
std::string Reason(const CalendarDate& date)
{
    const auto* omission = std::get_if<CalendarOmission>(&date);
    return omission ? omission->reason : "";
}

TEST(ReadCalendarDate, ReadsTheFixedForms)
{
    // A day comes out as {month, day} in every form: numeric month/day, a day before a Russian or
    // English month name in any case, or a month name before the day. A month alone reads as its
    // first day, so "June" gives {6, 1}.
    const std::pair<const char*, CalendarDay> cases[] = {
        {"03/08", {3, 8}},       {"3/8", {3, 8}},        {"12/31", {12, 31}},     {" 8 февр.", {2, 8}},
        {"8 марта", {3, 8}},     {"25 янв.", {1, 25}},   {"1 мая", {5, 1}},       {"12 июня", {6, 12}},
        {"28 июля", {7, 28}},    {"22 авг.", {8, 22}},   {"1 сент.", {9, 1}},     {"14 окт.", {10, 14}},
        {"4 нояб.", {11, 4}},    {"24 дек.", {12, 24}},  {"9 МАЯ", {5, 9}},       {"7 апреля", {4, 7}},
        {"15 June", {6, 15}},    {"Jun. 15", {6, 15}},   {"jan 1", {1, 1}},       {"Sept 1", {9, 1}},
        {"Nov/11", {11, 11}},    {"June", {6, 1}},       {"29 февр.", {2, 29}},
    };
    const CalendarNames names(kCodePage);
    for (const auto& [text, day] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadCalendarDate(N(text), names), CalendarDate(day)) << Reason(ReadCalendarDate(N(text), names));
    }
}

TEST(ReadCalendarDate, ReadsTheWeekdayForms)
{
    // A rule is {month, weekday, ordinal}, with Monday as 1 and Sunday as 7, and a negative
    // ordinal counts from the month's end. For example "10/Thu-2" gives {10, 4, -2}, and "Last"
    // gives -1.
    const std::pair<const char*, CalendarRule> cases[] = {
        {"03/SunSecond", {3, 7, 2}}, {"05/SunLast", {5, 7, -1}}, {"Nov/SunLast", {11, 7, -1}},
        {"May Sun+2", {5, 7, 2}},    {"06/SatLast", {6, 6, -1}}, {"04/MonFirst", {4, 1, 1}},
        {"10/Thu-2", {10, 4, -2}},   {"Sep/FriFourth", {9, 5, 4}}, {"Jan/WednesdayThird", {1, 3, 3}},
    };
    const CalendarNames names(kCodePage);
    for (const auto& [text, rule] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadCalendarDate(N(text), names), CalendarDate(rule)) << Reason(ReadCalendarDate(N(text), names));
    }
}

TEST(ReadCalendarDate, TellsWhyItLeavesAFormOut)
{
    // Each refused form gives a fixed reason string. A fifth weekday is refused whether it is
    // written "Fifth" or "-5", and an ordinal out of range such as "+9" has a reason of its own.
    const std::pair<const char*, const char*> cases[] = {
        {"MarEquinox", "an equinox or a solstice"},
        {"Луна", "a phase of the moon"}, // named by the file's "FullMoon=Луна"
        {"FullMoon", "a phase of the moon"},
        {"21 дек.*", "a date marked \"*\" as varying from year to year"},
        {"15 *", "a day of every month"},
        {"* 15", "a day of every month"},
        {"Jan *", "every day of a month"},
        {"15", "a day of every month"},
        {"Thursday", "a weekday of every week"},
        {"SunFirst", "a weekday of every month"},
        {"Jan Sun", "a weekday of every week of the month"},
        {"03/SunFifth", "a fifth weekday, which not every month has"},
        {"05/Sun-5", "a fifth weekday, which not every month has"},
        {"2010/4/15", "a date of one year only"},
        {"31 апр.", "no such day"},
        {"13/01", "no such day"},
        {"02/30", "no such day"},
        {"Пасхальный", "not a date"},
        {"Пасха+1000", "not a date"},
        {"Easter 2", "a feast's day with another field beside it"},
        {"hello", "not a date"},
        {"03/Sun+9", "no such weekday of the month"},
    };
    // The aliases are registered before reading, making "Пасха" a name for Paskha and "Луна" one
    // for FullMoon. AddAlias refuses "SEQUENCE" and returns false.
    CalendarNames names(kCodePage);
    ASSERT_TRUE(names.AddAlias("Paskha", N("Пасха")));
    ASSERT_TRUE(names.AddAlias("FullMoon", N("Луна")));
    EXPECT_FALSE(names.AddAlias("SEQUENCE", "1"));
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Reason(ReadCalendarDate(N(text), names)), reason);
    }
}

TEST(ReadCalendarDate, ReadsTheFeastsByTheirNamesAndLocalNames)
{
    using enum ChurchKeyKind;
    // A feast is {key kind, offset in days}. The offset keeps its sign and may reach 999, and an
    // alias takes an offset just as a built-in name does.
    const std::pair<const char*, CalendarFeast> cases[] = {
        {"Easter", {WesternEaster, 0}},   {"Easter-2", {WesternEaster, -2}},   {"easter+999", {WesternEaster, 999}},
        {"Paskha", {OrthodoxPascha, 0}},  {"PASKHA-48", {OrthodoxPascha, -48}}, {"Пасха+39", {OrthodoxPascha, 39}},
        {"пасха", {OrthodoxPascha, 0}},   {"Католическая-7", {WesternEaster, -7}},
    };
    CalendarNames names(kCodePage);
    ASSERT_TRUE(names.AddAlias("Paskha", N("Пасха")));
    ASSERT_TRUE(names.AddAlias("easter", N("Католическая")));
    for (const auto& [text, feast] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadCalendarDate(N(text), names), CalendarDate(feast)) << Reason(ReadCalendarDate(N(text), names));
    }
    // A local name holds only in the file that gives it.
    EXPECT_EQ(Reason(ReadCalendarDate(N("Пасха+39"), CalendarNames(kCodePage))), "not a date");
}

TEST(ImportCalendar, JoinsADaysEntriesAndListsWhatItLeavesOut)
{
    // calendar.main includes calendar.koi8, a KOI8-R file, from its own folder.
    const std::filesystem::path main = PackFixture("calendar") / "ru_test" / "calendar.main";
    const FileBytes bytes = ReadWholeFile(main);
    const CalendarSource source{main, bytes.View(), bytes.Identity()};
    // Only the main file is passed, so the second file counted in files comes from its include.
    const CalendarImport import = ImportCalendar({&source, 1}, "Dates", kCodePage, ReadCalendarFile);

    TempFolder folder;
    // Keys are written as day.month, so "03/08" gives "08.03". A weekday rule becomes "WDM"
    // followed by the weekday, the ordinal, a dot and the month, as in "WDM7-1.05" for the last
    // Sunday of May. Entries of one key are joined with "%n".
    const std::vector<std::string> expected{
        N("01.01=Новый год"),
        N("29.02=Високосный день ?"),
        N("08.03=День из другого файла%nМеждународный женский день"),
        N("WDM7-1.05=День химика%n(последнее воскресенье мая)"),
        N("31.08=\"В кавычках\""),
        N("WDM7-1.11=День матери"),
        // The days counted from a feast follow the year, in the order of their days.
        N("Paskha-48=Великий Пост%nПервая неделя"),
        N("Paskha=Светлое Христово Воскресение"),
        N("Easter-2=Страстная пятница"),
    };
    EXPECT_EQ(ReadBackSection(folder, import.eventFile, "Dates"), expected);
    EXPECT_EQ(import.keys, 9u);
    // Entries count the dated lines kept and keys count the lines written, so joining makes
    // entries larger than keys.
    EXPECT_EQ(import.entries, 10u);
    EXPECT_EQ(import.files, 2u);
    EXPECT_EQ(import.repeats, 1u);
    EXPECT_EQ(import.replaced, 1u);

    std::vector<std::pair<std::size_t, std::string>> omitted;
    for (const CalendarOmitted& line : import.omitted) {
        EXPECT_EQ(line.source, main.string());
        omitted.emplace_back(line.line, line.reason);
    }
    const std::vector<std::pair<std::size_t, std::string>> expectedOmitted{
        {19, "a date marked \"*\" as varying from year to year"},
        {20, "a day of every month"},
        {21, "no tab between the date and the text"},
        {22, "an included file that cannot be found or read"},
        {24, "a fifth weekday, which not every month has"},
    };
    EXPECT_EQ(omitted, expectedOmitted);
    ASSERT_FALSE(import.omitted.empty());
    // An omission keeps the source line as it was read: date, tab and text.
    EXPECT_EQ(import.omitted[0].text, N("21 дек.*\tЗимнее солнцестояние"));
}

TEST(ImportCalendar, IncludesComeFromTheFilesFolderOrACalendarFolderOnly)
{
    TempFolder calendars;
    std::filesystem::create_directories(calendars / "ru_RU");
    std::filesystem::create_directories(calendars / "mine");
    WriteBytes(calendars / "ru_RU" / "calendar.common", "01/07\tFrom the calendar folder\n");
    WriteBytes(calendars / "secret", "12/31\tA file outside\n");
    // Includes may come from the including file's folder or from a folder passed in folders. The
    // last three leave both: one by an absolute path, one by ".." from the file's folder, and one
    // by ".." through the calendar folder.
    const std::string lines = "#include <ru_RU/calendar.common>\n"
                              "#include </etc/passwd>\n"
                              "#include \"../secret\"\n"
                              "#include <ru_RU/../../secret>\n";
    const CalendarSource source{calendars / "mine" / "calendar.all", lines};
    const std::filesystem::path folders[] = {calendars.Path()};
    const CalendarImport import = ImportCalendar({&source, 1}, "Dates", kCodePage, ReadCalendarFile, folders);
    TempFolder folder;
    // Only the include inside the calendar folder is read, and its "01/07" becomes the key
    // "07.01".
    EXPECT_EQ(ReadBackSection(folder, import.eventFile, "Dates"), std::vector<std::string>{"07.01=From the calendar folder"});
    ASSERT_EQ(import.omitted.size(), 3u);
    for (const CalendarOmitted& line : import.omitted)
        EXPECT_EQ(line.reason, "an include that leads out of the including file's folder and the calendar folder");
}

TEST(ImportCalendar, KeepsADaysValueWithinWhatTheProgramReads)
{
    const std::string text(1000, 'x');
    // Three values of 1001 bytes fall on one day. The first two are joined by "%n", and the third,
    // which would take the value past what is kept, is omitted with its line number, 3.
    const std::string lines = "01/01\t" + text + "1\n01/01\t" + text + "2\n01/01\t" + text + "3\n";
    const CalendarSource source{"long.cal", lines};
    const CalendarImport import = ImportCalendar({&source, 1}, "Extended", kCodePage, ReadCalendarFile);
    TempFolder folder;
    EXPECT_EQ(ReadBackSection(folder, import.eventFile, "Extended"),
              std::vector<std::string>{"01.01=" + text + "1%n" + text + "2"});
    ASSERT_EQ(import.omitted.size(), 1u);
    EXPECT_EQ(import.omitted[0].line, 3u);
}

} // namespace

// Read from files, a line too long to keep is left out; a file named and also included is read once.
TEST(ImportCalendar, FilesReadInPiecesLeaveOutALineTooLongToKeep)
{
    TempFolder folder;
    // The first line is twice kMaxSourceLine long, so it is left out while the lines after it are
    // still read.
    WriteBytes(folder / "a.cal", "01/09\t" + std::string(2 * kMaxSourceLine, 'y') + "\n01/10\tKept\n#include \"b.cal\"\n");
    WriteBytes(folder / "b.cal", "01/11\tIncluded\n");
    // b.cal is named through "." and is also included from a.cal. Since files is 2 and its entry
    // appears once, both paths count as one file, read once.
    const std::filesystem::path files[] = {folder / "a.cal", folder / "." / "b.cal"};
    const CalendarImport import = ImportCalendarFiles(files, "Dates", kCodePage, ReadCalendarFile, {});
    EXPECT_EQ(ReadBackSection(folder, import.eventFile, "Dates"), (std::vector<std::string>{"10.01=Kept", "11.01=Included"}));
    EXPECT_EQ(import.files, 2u);
    ASSERT_EQ(import.omitted.size(), 1u);
    EXPECT_EQ(import.omitted[0].line, 1u);
    EXPECT_EQ(import.omitted[0].reason, "a line longer than 1048576 bytes");
    // The shown text of the omission is cut below twice kShownLineLength rather than holding the
    // whole line.
    EXPECT_LT(import.omitted[0].text.size(), 2 * kShownLineLength);
}
