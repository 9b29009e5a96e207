/*
 * Runs the export-sql command on small anecs2.dat packs written into temporary folders and checks
 * the exit status, both streams, and the statement file or its absence. Success cases count the
 * file's lines and compare its first statements. Failure cases match the error message's start and
 * shape, and one case checks how non-ASCII folder names appear in the message. Paths that hold
 * characters outside ASCII are passed to the command through Utf8.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "cli_runner.h"

namespace {

TEST(CliExportSql, WritesTheStatementFileGivenWithO)
{
    TempFolder data;
    // Key 1 is absent, so the second statement has an empty value. The expected start shows that
    // \x01 inside an entry comes out as <br /> and that the apostrophe becomes a double quote.
    WriteBytes(data / "anecs2.dat", "0=first\x01line\r\n2=it's\r\n");
    const std::filesystem::path target = data / "out.sql";

    const CliRun run = RunCli({"export-sql", "--data", data.Path().string(), "-o", target.string()});
    EXPECT_EQ(run.status, 0);
    // With -o the statements go only to the named file, so both streams stay empty.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const std::string sql = ReadBytes(target);
    // The line count does not follow the source: a pack with one entry gives the same 15694 lines
    // as this one with two.
    EXPECT_EQ(std::count(sql.begin(), sql.end(), '\n'), 15694);
    EXPECT_TRUE(sql.starts_with("INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, 'first<br />line');\r\n"
                                "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '');\r\n"
                                "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, 'it\"s');\r\n"))
        << sql.substr(0, 200);
}

TEST(CliExportSql, SetNamesPutsTheConnectionsCharacterSetFirst)
{
    TempFolder data;
    WriteBytes(data / "anecs2.dat", "0=first\r\n");
    const std::filesystem::path target = data / "out.sql";

    const CliRun run = RunCli({"export-sql", "--data", data.Path().string(), "-o", target.string(), "--set-names"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string sql = ReadBytes(target);
    // One line more than without the option: the SET NAMES statement ahead of the inserts.
    EXPECT_EQ(std::count(sql.begin(), sql.end(), '\n'), 15695);
    EXPECT_TRUE(sql.starts_with("SET NAMES cp1251;\r\nINSERT INTO nuke_quarmelanecdot00 VALUES (NULL, 'first');\r\n"))
        << sql.substr(0, 200);
}

TEST(CliExportSql, FailuresEndWithStatusOneAndTheFileErrorsText)
{
    TempFolder data;
    WriteBytes(data / "anecs2.dat", "0=first\r\n");
    struct Case {
        std::filesystem::path source;
        std::filesystem::path target;
        std::string messageStart;
    };
    // The first case fails on reading and names the anecs2.dat path inside the missing folder. The
    // second fails on creating the target in a missing folder.
    const Case cases[] = {
        {data / "no such folder", data / "out.sql",
         "Cannot open file \"" + (data / "no such folder" / "anecs2.dat").string() + "\". "},
        {data.Path(), data / "no such folder" / "out.sql",
         "Cannot create file \"" + (data / "no such folder" / "out.sql").string() + "\". "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageStart);
        const CliRun run = RunCli({"export-sql", "--data", c.source.string(), "-o", c.target.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(c.messageStart)) << run.err;
        EXPECT_TRUE(run.err.ends_with(".\n")) << run.err;
        // The message is exactly one line, and the target checked next is never created.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        EXPECT_FALSE(std::filesystem::exists(c.target));
    }
}

// The command line and the messages are UTF-8 on both systems, where a path's string() is in the ANSI
// code page on Windows.
std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    // Copies the char8_t bytes unchanged so the text compares byte for byte with the program's
    // UTF-8 output.
    return std::string(text.begin(), text.end());
}

// A Russian desktop's folders have Cyrillic names: the message shows them as the user named them, and
// a character the code page lacks as "?".
TEST(CliExportSql, PathsInMessagesReadAsTheUserNamedThem)
{
    TempFolder scratch;
    const std::filesystem::path downloads = scratch / u8"Загрузки" / u8"日本";
    // Only the folders exist, so the run fails on opening anecs2.dat inside them.
    std::filesystem::create_directories(downloads);
    const CliRun run = RunCli({"export-sql", "--data", Utf8(downloads), "-o", Utf8(scratch / "out.sql")});
    EXPECT_EQ(run.status, 1);
    // The Cyrillic folder keeps its name, while the two-character folder reads as two question
    // marks.
    EXPECT_EQ(run.err, "Cannot open file \"" + Utf8(scratch / u8"Загрузки" / "??" / "anecs2.dat") +
                           "\". No such file or directory.\n");
}

} // namespace
