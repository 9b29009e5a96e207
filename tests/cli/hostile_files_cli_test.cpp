// Data packs and outputs made to hurt: files of other kinds than regular ones, in place of the packs,
// the export's source and the importers' files. Kinds of files, not permission bits, so running as
// root changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "cli_runner.h"

// The test's own environment, handed to posix_spawn so the spawned export runs with the test's
// variables.
extern char** environ;

namespace {

TEST(CliHostileFiles, APackThatIsNoRegularFileReadsAsMissing)
{
    TempFolder data;
    // A FIFO with no writer blocks a reader that opens it, and /dev/zero and /dev/urandom never
    // end. A run that opened any of these as a pack would hang or read without end.
    ASSERT_EQ(mkfifo((data / "anecs.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", data / "russian.cdt");
    std::filesystem::create_symlink("/dev/urandom", data / "rus_dates.edt");
    ASSERT_EQ(mkfifo((data / "rus_saints.edt").c_str(), 0600), 0);

    const CliRun anecdotes = RunCli({"anecdotes", "--data", data.Path().string()});
    EXPECT_EQ(anecdotes.status, 0);
    // The anecdote pack, read as missing, gives the outdated-collection text rather than an error.
    EXPECT_TRUE(anecdotes.out.starts_with("Данный плагин анекдотов устарел")) << anecdotes.out;
    const CliRun day = RunCli({"day", "--data", data.Path().string(), "--at", "2008-03-08 10:00", "--json"});
    EXPECT_EQ(day.status, 0);
    EXPECT_EQ(std::count(day.out.begin(), day.out.end(), '\n'), 10); // the date line, six empty lines, the closing texts
}

TEST(CliHostileFiles, AnInputThatIsNoRegularFileIsTheCommandsFileError)
{
    TempFolder data;
    ASSERT_EQ(mkfifo((data / "anecs2.dat").c_str(), 0600), 0);
    const CliRun exported = RunCli({"export-sql", "--data", data.Path().string(), "-o", (data / "out.sql").string()});
    EXPECT_EQ(exported.status, 1);
    // The export's message ends with a full stop and has no program prefix, unlike the importers'
    // messages checked below.
    EXPECT_EQ(exported.err, "Cannot open file \"" + (data / "anecs2.dat").string() + "\". Not a regular file.\n");

    const std::string fifo = (data / "anecs2.dat").string();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"import-fortunes", "-o", (data / "a.dat").string(), fifo},
          std::vector<std::string>{"import-calendar", "--section", "Dates", "-o", (data / "e.edt").string(), fifo},
          std::vector<std::string>{"import-events", "-o", (data / "e.edt").string(), "/dev/zero"}}) {
        SCOPED_TRACE(args.front());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.starts_with("hohmodar-cli: Cannot open file \"")) << run.err;
        EXPECT_TRUE(run.err.ends_with("\". Not a regular file\n")) << run.err;
    }
    // None of the failed runs leaves an output file beside the FIFO.
    EXPECT_EQ(NamesIn(data.Path()), std::set<std::string>{"anecs2.dat"});
}

TEST(CliHostileFiles, TheStatementsStreamToStandardOutput)
{
    TempFolder data;
    WriteBytes(data / "anecs2.dat", "0=first\r\n");
    // The target need not be a regular file: the statements land in the captured standard output
    // with the usual 15694 lines.
    const CliRun run = RunCli({"export-sql", "--data", data.Path().string(), "-o", "/dev/stdout"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 15694);
    EXPECT_TRUE(run.out.starts_with("INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, 'first');\r\n"));
}

// A run ended by SIGTERM or SIGINT while it writes leaves the old statement file and no other file.
TEST(CliHostileFiles, AnInterruptedExportLeavesNothingBehind)
{
    TempFolder data;
    std::string source;
    // 15694 entries of 3000 bytes each make a source of some 47 MB, so the export is still writing
    // when the signal comes.
    for (int n = 0; n < 15694; ++n)
        source += std::to_string(n) + "=" + std::string(3000, static_cast<char>('a' + n % 26)) + "\r\n";
    WriteBytes(data / "anecs2.dat", source);
    TempFolder out;
    WriteBytes(out / "anec.sql", "old");
    for (const int signal : {SIGTERM, SIGINT}) {
        // Delays from 1 to 60 ms hit the run at different stages, from start-up to the middle of
        // writing.
        for (const int afterMs : {1, 5, 20, 60}) {
            SCOPED_TRACE(std::to_string(signal) + " after " + std::to_string(afterMs) + " ms");
            std::vector<std::string> text{HOHMODAR_CLI, "export-sql", "--data", data.Path().string(), "-o",
                                          (out / "anec.sql").string()};
            std::vector<char*> argv;
            for (std::string& arg : text)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            pid_t pid = -1;
            // The process is spawned directly instead of through RunCli, because the test needs
            // its id to signal it at a chosen time.
            ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
            kill(pid, signal);
            int status = 0;
            // The status is not checked, since the run may finish before the signal or be ended by
            // it.
            waitpid(pid, &status, 0);
            EXPECT_EQ(NamesIn(out.Path()), std::set<std::string>{"anec.sql"});
            const std::string kept = ReadBytes(out / "anec.sql");
            // The target holds either the old bytes or a complete export, never a part.
            EXPECT_TRUE(kept == "old" || std::count(kept.begin(), kept.end(), '\n') == 15694);
            // Restores the old content so each signal and delay starts from the same file.
            WriteBytes(out / "anec.sql", "old");
        }
    }
}

} // namespace
