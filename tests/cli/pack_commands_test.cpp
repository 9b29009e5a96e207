/*
 * Tests the pack tools. check lists findings for each data file and ends with a summary line. The
 * importers import-fortunes, import-calendar and import-events write a pack from source files, sum
 * up on standard output and list the lines they left out on the error stream. The tests run the
 * CLI on fixtures or on files written into temporary folders, and several feed the written pack
 * back to check or to the day report to show that it is read as intended. Lines splits output into
 * lines, and CountOf counts substrings.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli_runner.h"
#include "tests/support/pack_files.h"

namespace {

// Splits on '\n' with getline, so "a\nb\n" gives {"a", "b"}: a final newline adds no empty line,
// and text after the last newline still counts as a line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One finding per fixture: the lines check prints before its summary, and the exit status.
struct CheckCase {
    // A folder name, resolved by Fixture and passed as the --data folder.
    const char* fixture;
    // 1 where the fixture yields an error finding, 0 where it yields warnings only.
    int status;
    // The finding lines in the order check prints them.
    std::vector<std::string> findings;
};

TEST(CheckCommand, FindsEachFaultWithItsLine)
{
    // Each fixture holds one kind of fault, and each finding names the file, the line, the section
    // and key, and the effect on the program.
    const CheckCase cases[] = {
        {"check_no_such_day", 0,
         {"rus_dates.edt:3: warning: [Extended] 31.04: no such day: the key falls on no day",
          "rus_dates.edt:4: warning: [Extended] 30.02: no such day: the key falls on no day"}},
        {"check_not_dd_mm", 0,
         {"rus_dates.edt:2: warning: [Extended] 8.3: a date not written DD.MM: the key falls on no day",
          "rus_dates.edt:3: warning: [Extended] 08.03.2008: a date not written DD.MM: the key falls on no day"}},
        {"check_lower_marker", 0,
         {"rus_birthdays.edt:3: warning: [Extended] wdm72.07: the rule marker must be WDM in capitals: the key falls "
          "on no day"}},
        {"check_not_a_key", 0,
         {"rus_saints.edt:2: warning: [Extended] Christmas: neither a DD.MM date nor a WDM rule: the key falls on no "
          "day"}},
        // Well-formed church-year keys pass; malformed ones are named for what they were meant to be.
        {"check_church_keys", 0,
         {"rus_Orthodox.edt:7: warning: [Extended] Paskha+x: a feast key is Paskha or Easter alone, or followed by + "
          "or - and one to three digits: the key falls on no day",
          "rus_Orthodox.edt:8: warning: [Extended] Easter+1234: a feast key is Paskha or Easter alone, or followed by "
          "+ or - and one to three digits: the key falls on no day",
          "rus_Orthodox.edt:9: warning: [Extended] J31.02: no such day in the Julian calendar, even in a leap year: "
          "the key falls on no day",
          "rus_Orthodox.edt:10: warning: [Extended] J7.01: a Julian key is J and a date written DD.MM: the key falls "
          "on no day",
          "rus_Orthodox.edt:11: warning: [Extended] Jubilee: neither a DD.MM date nor a WDM rule: the key falls on no "
          "day"}},
        {"check_month13", 1,
         {"russian.cdt:5: error: [Dates] WDM71.13: the rule's month 13 lies outside 1 to 12: this key stops every day "
          "report"}},
        {"check_repeated_key", 0,
         {"rus_International.edt:4: warning: [Extended] 08.03: the key repeats line 2: the program gives that line's "
          "value here too, and this line's value never shows"}},
        {"check_repeated_section", 0,
         {"rus_Orthodox.edt:4: warning: [extended]: the section repeats line 1: the program never reads it"}},
        {"check_no_sections", 0,
         {"rus_saints.edt: warning: none of the sections the day report reads is in the file: [Extended]"}},
        {"check_long_value", 0,
         {"rus_dates.edt:2: warning: [Extended] 01.01: the value has 2048 characters: the program reads only the "
          "first 2047"}},
        {"check_count_missing", 1,
         {"anecs.dat:1: error: [config] count: no count: the program shows the outdated-collection message instead "
          "of anecdotes"}},
        {"check_count_zero", 1,
         {"anecs.dat:2: error: [config] count: count reads as 0: the program shows the outdated-collection message "
          "instead of anecdotes"}},
        {"check_count_mismatch", 0,
         {"anecs.dat:2: warning: [config] count: count is 4, but [data] holds 3 of the anecdotes 0 to 3: the draws of "
          "the other 1 show empty"}},
        {"check_key_outside", 0,
         {"anecs.dat:6: warning: [data] 2: anecdote keys are the numbers 0 to count - 1 (here 0 to 1): this one is "
          "never shown",
          "anecs.dat:7: warning: [data] 07: anecdote keys are the numbers 0 to count - 1 (here 0 to 1): this one is "
          "never shown",
          "anecs.dat:8: warning: [data] -1: anecdote keys are the numbers 0 to count - 1 (here 0 to 1): this one is "
          "never shown"}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.fixture);
        const CliRun run = RunCli({"check", "--data", Fixture(c.fixture).string()});
        EXPECT_EQ(run.status, c.status);
        std::vector<std::string> lines = Lines(run.out);
        // back() on an empty list is undefined, so the test stops here if nothing was printed.
        ASSERT_FALSE(lines.empty());
        const std::string summary = lines.back();
        lines.pop_back();
        EXPECT_EQ(lines, c.findings);
        // Every status-1 case in the table holds only errors, and every status-0 case only
        // warnings, so the status decides the split. check_key_outside, for one, expects "0
        // errors, 3 warnings".
        const std::size_t errors = c.status == 0 ? 0 : c.findings.size();
        // Only the summary's two ends are fixed; the list of files not present between them
        // depends on the fixture.
        EXPECT_TRUE(summary.starts_with("checked 1 file (not present: ")) << summary;
        EXPECT_TRUE(summary.ends_with(": " + std::to_string(errors) + " errors, " +
                                      std::to_string(c.findings.size() - errors) + " warnings"))
            << summary;
    }
}

TEST(CheckCommand, FindsAKeyListPastWhatTheProgramLists)
{
    // Rule keys that differ only in the zeros before the month: all of them name the first Sunday
    // of January, so nothing but their length is at fault.
    std::string file = "[Extended]\r\n";
    // Bytes the key names take so far, each name counted with one byte more.
    std::size_t used = 0;
    // The zero count of the first key that takes the total past 16384; 0 means the limit has not
    // been reached.
    std::size_t overflow = 0;
    for (std::size_t zeros = 0; zeros < 200; ++zeros) {
        const std::string key = "WDM71." + std::string(zeros, '0') + "1";
        used += key.size() + 1;
        // The total after z zeros is (z+1)(8+z/2): 16262 at 172 and 16443 at 173, so overflow is
        // 173.
        if (overflow == 0 && used > 16384)
            overflow = zeros;
        file += key + "=Sunday " + std::to_string(zeros) + "\r\n"; // each its own, or it would repeat the others
    }
    // Guards that the 200 keys do pass the limit, so the expected finding exists.
    ASSERT_NE(overflow, 0u);
    TempFolder folder;
    WriteBytes(folder / "rus_dates.edt", file);
    const CliRun run = RunCli({"check", "--data", folder.Path().string()});
    EXPECT_EQ(run.status, 0);
    const std::string key = "WDM71." + std::string(overflow, '0') + "1";
    EXPECT_EQ(Lines(run.out).front(), "rus_dates.edt:" + std::to_string(overflow + 2) + ": warning: [Extended] " + key +
                                          ": the section's key names pass the 16384 bytes the program lists: this "
                                          "key and the " + std::to_string(199 - overflow) + " after it are never read");
    // Only that one finding and the summary: keys that name the same day are not reported as
    // repeats.
    EXPECT_EQ(Lines(run.out).size(), 2u);
}

TEST(CheckCommand, AFileThatCannotBeReadIsAnError)
{
    TempFolder folder;
    // A folder under a pack file's name cannot be opened as a file, so check reports it as an
    // error with the system's "Is a directory".
    std::filesystem::create_directory(folder / "rus_saints.edt");
    const CliRun run = RunCli({"check", "--data", folder.Path().string()});
    EXPECT_EQ(run.status, 1);
    const std::string path = (folder / "rus_saints.edt").string();
    EXPECT_EQ(Lines(run.out).front(), "rus_saints.edt: error: Cannot open file \"" + path + "\". Is a directory");
}

TEST(ImportFortunesCommand, WritesTheCollectionAndSumsUpInOneLine)
{
    TempFolder folder;
    const std::string target = (folder / "anecs.dat").string();
    const std::string u8 = PackFixture("fortunes").string() + "/sample.u8";
    const CliRun run = RunCli({"import-fortunes", "-o", target, u8});
    EXPECT_EQ(run.status, 0) << run.err;
    // One character becomes "?" and one empty entry is skipped, each counted in the single summary
    // line after the target's name.
    EXPECT_EQ(run.out, target + ": 3 anecdotes from 1 file; 1 characters replaced by \"?\"; 1 empty entries "
                                "skipped; 0 entries longer than 2047 characters left out\n");
    EXPECT_EQ(run.err, "");
    // Read back through the written pack: an entry's inner line breaks come back as \x01, and the
    // replaced character shows as "?".
    EXPECT_EQ(ReadBackAnecdotes(folder, ReadBytes(target)),
              (std::vector<std::string>{N("Первый анекдот."), N("Второй,\x01в две строки.\x01\t\t-- Автор"),
                                        N("Снеговик ?")}));

    // The collection is one the program and the checker take as it is.
    const CliRun check = RunCli({"check", "--data", folder.Path().string()});
    EXPECT_EQ(check.status, 0);
    // The first line printed is the summary, so the written pack has no findings at all.
    EXPECT_TRUE(Lines(check.out).front().ends_with(": 0 errors, 0 warnings")) << check.out;
}

TEST(ImportFortunesCommand, ReadsTheEncodingGiven)
{
    TempFolder folder;
    const std::string target = (folder / "anecs.dat").string();
    const CliRun run = RunCli(
        {"import-fortunes", "--from-encoding", "KOI8-R", "-o", target, PackFixture("fortunes").string() + "/sample.koi8"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The KOI8-R bytes decode to text just as a UTF-8 source would.
    EXPECT_EQ(ReadBackAnecdotes(folder, ReadBytes(target)), (std::vector<std::string>{N("Привет"), N("мир")}));
}

// Both importers: an existing output stays as it is unless --force is given, and a failed run
// leaves no file behind.
TEST(ImportCommands, ReplaceAnExistingFileOnlyWhenForced)
{
    const std::string u8 = PackFixture("fortunes").string() + "/sample.u8";
    const std::string calendar = (PackFixture("calendar") / "ru_test" / "calendar.main").string();
    // Each importer with its source but no -o yet; the loop adds the target and the options.
    const std::vector<std::vector<std::string>> commands{
        {"import-fortunes", u8},
        {"import-calendar", "--section", "Dates", calendar},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        TempFolder folder;
        const std::string target = (folder / "out").string();
        // Content no importer writes, so any change to the file shows.
        WriteBytes(target, "keep me");
        std::vector<std::string> args = command;
        args.insert(args.end(), {"-o", target});
        const CliRun refused = RunCli(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.out, "");
        // Refused before anything is written: status 1, nothing on standard output and the file
        // unchanged.
        EXPECT_EQ(refused.err, "hohmodar-cli: \"" + target + "\" exists; give --force to replace it\n");
        EXPECT_EQ(ReadBytes(target), "keep me");

        args.push_back("--force");
        EXPECT_EQ(RunCli(args).status, 0);
        // Both importers write a pack that starts with a section header.
        EXPECT_TRUE(ReadBytes(target).starts_with("[")) << ReadBytes(target);
        // The folder holds only the target, so the replacement leaves no temporary file beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file is left";

        const std::string missing = (folder / "missing").string();
        std::vector<std::string> failing{command[0], "-o", (folder / "new").string(), missing};
        // The calendar importer also needs its section; options may follow the source.
        if (command[0] == "import-calendar")
            failing.insert(failing.end(), {"--section", "Dates"});
        const CliRun failed = RunCli(failing);
        EXPECT_EQ(failed.status, 1);
        EXPECT_EQ(failed.err, "hohmodar-cli: Cannot open file \"" + missing + "\". No such file or directory\n");
        // A source that cannot be opened fails with status 1, and no target is created.
        EXPECT_FALSE(std::filesystem::exists(folder / "new"));
    }
}

TEST(ImportCommands, RefuseCommandLinesThatCannotRun)
{
    const std::string u8 = PackFixture("fortunes").string() + "/sample.u8";
    // In order: no -o, no source, an unknown encoding, an encoding refused for not keeping ASCII,
    // no --section, a section name with a leading blank, an empty section name, a calendar without
    // a source, and check given an operand.
    const std::vector<std::vector<std::string>> cases{
        {"import-fortunes", u8},
        {"import-fortunes", "-o", "out"},
        {"import-fortunes", "-o", "out", "--from-encoding", "NO-SUCH-ENCODING", u8},
        {"import-fortunes", "-o", "out", "--from-encoding", "UTF-16LE", u8},
        {"import-calendar", "-o", "out", u8},
        {"import-calendar", "-o", "out", "--section", " Dates", u8},
        {"import-calendar", "-o", "out", "--section", "", u8},
        {"import-calendar", "--section", "Dates", "-o", "out"},
        {"check", "stray"},
    };
    for (const auto& args : cases) {
        // The trace names the command and its last two arguments, which tell the cases apart.
        SCOPED_TRACE(args[0] + " " + args[args.size() - 2] + " " + args.back());
        const CliRun run = RunCli(args);
        // Status 2 marks a command line refused before any work, unlike the status 1 of a run that
        // fails.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("hohmodar-cli: ")) << run.err;
    }
}

TEST(ImportCalendarCommand, ListsTheLinesLeftOutOnTheErrorStream)
{
    TempFolder folder;
    const std::string target = (folder / "rus_dates.edt").string();
    const std::string main = (PackFixture("calendar") / "ru_test" / "calendar.main").string();
    // The source comes before -o and --section, so operands and options may mix.
    const CliRun run = RunCli({"import-calendar", main, "-o", target, "--section", "Extended"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Ten entries over two files, less the one dropped repeat, give nine keys, and five lines are
    // left out.
    EXPECT_EQ(run.out, target + ": 9 keys in [Extended] from 10 entries of 2 files; 1 characters replaced by \"?\"; "
                                "1 repeated entries dropped; 5 lines left out\n");
    const std::vector<std::string> left = Lines(run.err);
    // Each left-out line gets one line on the error stream, with the file and line number, the
    // reason and the line itself.
    ASSERT_EQ(left.size(), 5u);
    EXPECT_EQ(left[0], main + ":19: left out, a date marked \"*\" as varying from year to year: 21 дек.*\t"
                              "Зимнее солнцестояние");
    // An include whose file is missing is left out like a bad line rather than failing the run.
    EXPECT_EQ(left[3], main + ":22: left out, an included file that cannot be found or read: "
                              "#include <ru_test/missing.cal>");

    // Pascha falls on 12 April 2026, and the calendar's "Пасха-48" on 23 February.
    const std::pair<const char*, const char*> days[] = {
        {"2026-11-29 10:00", "Знаменательные даты:\nДень матери\n"},
        {"2026-02-23 10:00", "Знаменательные даты:\nВеликий Пост\nПервая неделя\n"},
        {"2026-04-12 10:00", "Знаменательные даты:\nСветлое Христово Воскресение\n"},
        {"2026-04-03 10:00", "Знаменательные даты:\nСтрастная пятница\n"},
    };
    // Reads the written pack back through the day report to show that each computed day lands on
    // its date.
    for (const auto& [at, shown] : days) {
        SCOPED_TRACE(at);
        // The expected headings are Russian, so the report runs under the ru_RU locale.
        const CliRun day = RunCli({"day", "--data", folder.Path().string(), "--at", at, "--locale", "ru_RU"});
        EXPECT_NE(day.out.find(shown), std::string::npos) << day.out;
    }
}

} // namespace

namespace {

std::size_t CountOf(const std::string& text, std::string_view what)
{
    std::size_t count = 0;
    // Each search resumes after the last match, so matches do not overlap: "\r\n\r\n" holds two
    // "\r\n", and "aaa" holds one "aa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

} // namespace

// Whatever a source holds, every written line is a line of the source's entries: no decoded line break
// starts a key or a section of its own, and a NUL ends no key or value early.
TEST(ImportCommands, NoDecodedControlCharacterReachesTheWrittenPack)
{
    TempFolder folder;
    struct Case {
        const char* what;
        std::vector<std::string> args; // the source's name is added last
        // The source file's bytes, NULs included.
        std::string source;
        // A piece of the importer's summary line.
        std::string summaryPart;
        std::string writtenPart; // what the pack holds
    };
    // The NUL cases give their lengths because the literals hold NUL and would otherwise end
    // there; "01/09\tA\0B\n" is 10 bytes. In the UTF-7 case the encoded CRs stay as their ASCII
    // bytes in the value, so nothing is replaced.
    const Case cases[] = {
        {"a calendar in UTF-7 with encoded CRs",
         {"import-calendar", "--section", "Dates"},
         "LANG=ru_RU.UTF-7\n01/07\tX+AA0-02.01=INJECTED+AA0-[MainDates]+AA0-08.03=EVIL\n",
         "1 keys in [Dates] from 1 entries of 1 file; 0 characters replaced",
         "[Dates]\r\n07.01=X+AA0-02.01=INJECTED+AA0-[MainDates]+AA0-08.03=EVIL\r\n"},
        {"a calendar entry holding a NUL",
         {"import-calendar", "--section", "Dates"},
         std::string("01/09\tA\0B\n", 10),
         "1 keys in [Dates] from 1 entries of 1 file; 1 characters replaced",
         "[Dates]\r\n09.01=A?B\r\n"},
        {"an event list whose key and text hold NULs",
         {"import-events"},
         std::string("[Extended]\n08.03 A\0B\n09\0.03 C\n", 29),
         "2 characters replaced",
         "[Extended]\r\n08.03=A?B\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path source = folder / "source.txt";
        const std::filesystem::path target = folder / "out.edt";
        WriteBytes(source, c.source);
        std::vector<std::string> args = c.args;
        // --force, because every case writes to the same target.
        for (const std::string& more : {std::string("--force"), std::string("-o"), target.string(), source.string()})
            args.push_back(more);
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.summaryPart), std::string::npos) << run.out;
        const std::string written = ReadBytes(target);
        // A NUL in a key or value would end it early for the reader, so none may be written.
        EXPECT_EQ(written.find('\0'), std::string::npos);
        // Equal counts mean each LF follows a CR, so no bare line break from decoded text splits a
        // line.
        EXPECT_EQ(CountOf(written, "\r\n"), CountOf(written, "\n"));
        // The UTF-7 text's "[MainDates]" stays inside the value instead of opening a section.
        EXPECT_EQ(written.find("\r\n[MainDates]"), std::string::npos);
        EXPECT_NE(written.find(c.writtenPart), std::string::npos) << written;
    }
}

TEST(ImportFortunesCommand, RefusesAnEncodingWhoseBytesAreNotASupersetOfAscii)
{
    TempFolder folder;
    // The source hides a [config] section with count=9 behind the same "+AA0-" sequences as the
    // UTF-7 calendar case above.
    WriteBytes(folder / "u7.txt", "joke+AA0-[config]+AA0-count=9\n%\n");
    for (const char* encoding : {"UTF-7", "UTF-16LE", "ISO-2022-JP"}) {
        SCOPED_TRACE(encoding);
        const CliRun run = RunCli({"import-fortunes", "--from-encoding", encoding, "-o", (folder / "anecs.dat").string(),
                                   (folder / "u7.txt").string()});
        // Refused as a usage error before the source is read, and no pack is created.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, std::string("hohmodar-cli: --from-encoding: \"") + encoding +
                               "\" does not keep ASCII as it is; convert the files to UTF-8 (see hohmodar-cli --help)\n");
        EXPECT_FALSE(std::filesystem::exists(folder / "anecs.dat"));
    }
}

// A chain of distinct files included one in the next stops at the depth limit, naming the chain.
TEST(ImportCalendarCommand, IncludesNestedTooDeepAreCapped)
{
    TempFolder folder;
    const std::filesystem::path deep = folder / "deep";
    std::filesystem::create_directories(deep);
    for (int i = 0; i < 40; ++i)
        WriteBytes(deep / (std::to_string(i) + ".cal"),
                   "01/09\tX" + std::to_string(i) + "\n#include \"" + std::to_string(i + 1) + ".cal\"\n");
    const CliRun capped = RunCli({"import-calendar", "--section", "Dates", "-o", (folder / "b.edt").string(),
                                  (deep / "0.cal").string()});
    EXPECT_EQ(capped.status, 0) << capped.err;
    // Only files 0 to 31 are read, one entry each, so 32.cal and the files after it never open.
    EXPECT_NE(capped.out.find("from 32 entries of 32 files;"), std::string::npos) << capped.out;
    EXPECT_NE(capped.err.find(":2: left out, includes nested deeper than 32 files: " + (deep / "0.cal").string() +
                              " -> "),
              std::string::npos)
        << capped.err;
    // The chain ends with the file refused and the include line that named it.
    EXPECT_NE(capped.err.find(" -> 32.cal: #include \"32.cal\"\n"), std::string::npos) << capped.err;
}

// A line left out is named and shown, but cut to a readable length.
TEST(ImportCalendarCommand, ALongLineLeftOutIsShownCut)
{
    TempFolder folder;
    // The second line is no date entry, so it is left out and listed; it holds over 100000 bytes.
    WriteBytes(folder / "long.cal", "01/09\tX\nnot a date " + std::string(100000, 'y') + "\n");
    const CliRun run = RunCli({"import-calendar", "--section", "Dates", "-o", (folder / "out.edt").string(),
                               (folder / "long.cal").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole listing stays under 400 bytes, far below the line's length.
    EXPECT_LT(run.err.size(), 400u) << run.err.size();
    // The cut text ends with the UTF-8 ellipsis after the kept y's.
    EXPECT_TRUE(run.err.ends_with("yyy\xE2\x80\xA6\n")) << run.err.substr(run.err.size() - 20);
}
