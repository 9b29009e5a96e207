// The checker on the keys the day report has gained, and on entries the report would show twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packs/pack_check.h"
#include "tests/support/pack_files.h"

using namespace hohmodar;

namespace {

constexpr unsigned kCodePage = 1251;

std::vector<std::string> Messages(const std::vector<Finding>& findings)
{
    std::vector<std::string> messages;
    for (const Finding& finding : findings)
        messages.push_back(finding.file + ":" + std::to_string(finding.line) + " " + finding.key + ": " + finding.message);
    return messages;
}

std::vector<std::string> CheckExtended(const std::string& lines)
{
    const std::string sections[] = {"Extended"};
    return Messages(CheckEventFile("rus_Orthodox.edt", "[Extended]\r\n" + lines, sections, kCodePage));
}

} // namespace

TEST(PackCheck, ReadsSpansAndSaysWhatAMalformedOneLacks)
{
    EXPECT_EQ(CheckExtended("J15.11..J24.12=a\r\n18.01..Paskha-70@3,5=b\r\nj22.01..j28.01@7=c\r\n01.01..08.01=d\r\n"),
              std::vector<std::string>{});
    EXPECT_EQ(CheckExtended("1.01..08.01=a\r\n01.01..J32.01=b\r\n01.01..08.01@8=c\r\n01.01..08.01@=d\r\n"),
              (std::vector<std::string>{
                  "rus_Orthodox.edt:2 1.01..08.01: a span is A..B or A..B@W, and its first day A is no DD.MM, JDD.MM, "
                  "Paskha+-N or Easter+-N key: the key falls on no day",
                  "rus_Orthodox.edt:3 01.01..J32.01: a span is A..B or A..B@W, and its last day B is no DD.MM, JDD.MM, "
                  "Paskha+-N or Easter+-N key: the key falls on no day",
                  "rus_Orthodox.edt:4 01.01..08.01@8: a span's weekdays after @ are the numbers 1 (Monday) to 7 "
                  "(Sunday), separated by commas: the key falls on no day",
                  "rus_Orthodox.edt:5 01.01..08.01@: a span's weekdays after @ are the numbers 1 (Monday) to 7 "
                  "(Sunday), separated by commas: the key falls on no day",
              }));
}

// Pascha falls from 4 April to 8 May in these years: 237 days after it always stay in its year, 300 never
// do, and 260 do in some years only; as an end of a span too.
TEST(PackCheck, TellsOfFeastDaysMovedOutOfTheirYear)
{
    EXPECT_EQ(CheckExtended("Paskha+237=a\r\nPaskha-93=b\r\nEaster+260=c\r\n"),
              std::vector<std::string>{"rus_Orthodox.edt:4 Easter+260: the offset moves the feast's day out of its "
                                       "year in some years, as in 2025: the key falls on no day then"});
    EXPECT_EQ(CheckExtended("Paskha+300=a\r\n01.12..Paskha-200=b\r\n"),
              (std::vector<std::string>{
                  "rus_Orthodox.edt:2 Paskha+300: the offset moves the feast's day out of its year: the key falls on no day",
                  "rus_Orthodox.edt:3 01.12..Paskha-200: the offset moves the feast's day out of its year: the key "
                  "falls on no day",
              }));
}

// The same entry from two files, or twice in one, on the same day: told once, at the later one, however
// its letter case and punctuation differ; the same words on different days are no repeat.
TEST(PackCheck, WarnsOfEntriesTheReportWouldShowTwice)
{
    TempFolder folder;
    WriteBytes(folder / "russian.cdt", N("[MainDates]\r\n07.01=Рождество Христово\r\n01.01..08.01=Каникулы\r\n"));
    WriteBytes(folder / "rus_Orthodox.edt",
               N("[Extended]\r\nJ25.12=рождество  христово!\r\nJ26.12=Собор Богородицы%nКаникулы\r\n"
                 "J01.01=Рождество Христово\r\n"));
    const FolderCheck check = CheckDataPacks(FileLookup(folder.Path()), kCodePage);
    EXPECT_EQ(Messages(check.findings),
              (std::vector<std::string>{
                  "rus_Orthodox.edt:2 J25.12: says what russian.cdt line 2 says on 07.01 (letter case and punctuation "
                  "aside): the day report shows it twice",
                  "rus_Orthodox.edt:3 J26.12: says what russian.cdt line 3 says on 08.01 (letter case and punctuation "
                  "aside): the day report shows it twice",
              }));
}
