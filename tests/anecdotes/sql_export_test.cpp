/*
 * Exports a source of numbered texts, read through a file lookup from "anecs2.dat", into a
 * statement file with one INSERT line per number, and checks the result byte for byte.
 * ExportToString and ExpectStatements carry most cases. The first writes a source into a fresh
 * temporary folder and runs ExportSql. The second splits the output at CR LF and compares each of
 * the kStatements lines with its expected text, which is empty for any number the source lacks.
 * The later tests check the report view, the progress callback, the error messages, and that a
 * failed run leaves its folders as they were.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "anecdotes/sql_export.h"
#include "build_settings.h"
#include "core/exceptions.h"
#include "tests/support/platform.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

namespace {

// Every export writes exactly this many lines, for numbers 0 through 15693, whatever the source
// holds; the cases show that higher numbers are ignored.
constexpr int kStatements = 15694;

std::string Statement(const std::string& sqlText)
{
    // The expected line for one number; the text passed in is already in its SQL form, so the
    // cases give apostrophes and backslashes already converted.
    return "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '" + sqlText + "');";
}

// The statement file split at its CR LF pairs; a file that does not end with one gives no lines.
std::vector<std::string> StatementLines(const std::string& file)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = file.find("\r\n"); end != std::string::npos; end = file.find("\r\n", start)) {
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    // Bytes after the last CR LF make the whole result empty, so ExpectStatements then fails on
    // the count; for example "a\r\nb" leaves start at 3 of 4 bytes.
    if (start != file.size())
        return {};
    return lines;
}

void ExpectStatements(const std::string& file, const std::map<int, std::string>& sqlTexts)
{
    const std::vector<std::string> lines = StatementLines(file);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kStatements)) << "15,694 lines, CR LF after the last";
    for (int n = 0; n < kStatements; ++n) {
        const auto it = sqlTexts.find(n);
        const std::string expected = Statement(it == sqlTexts.end() ? "" : it->second);
        // Only the first wrong line is reported, so one fault does not flood the log with
        // thousands of failures.
        if (lines[n] != expected) {
            ADD_FAILURE() << "number " << n << ": " << lines[n] << " instead of " << expected;
            return;
        }
    }
}

std::string ExportToString(const std::string& source)
{
    // A fresh folder per call keeps cases from seeing each other's files; no progress callback is
    // passed.
    TempFolder folder;
    WriteBytes(folder / "anecs2.dat", source);
    ReportView view;
    ExportSql(view, FileLookup(folder.Path()), folder / "anec.sql", nullptr);
    return ReadBytes(folder / "anec.sql");
}

} // namespace

TEST(SqlExport, SourcesBecomeOneStatementPerNumber)
{
    struct Case {
        const char* name;
        std::string source;
        std::map<int, std::string> sqlTexts; // every other number exports the empty text
    };
    // The cases show the source rules. A name must be plain decimal digits with no blank, sign or
    // leading zero. The first line for a number wins. The value is taken untrimmed after the first
    // equals sign. CR, LF or CR LF each end a line, and LF CR counts as two breaks. A last line
    // without a break still counts. A NUL ends reading of the whole source, so 3 exports empty in
    // its case. Byte 0x01 becomes a break tag, tabs become question marks, apostrophes become
    // double quotes and backslashes are doubled.
    const Case cases[] = {
        {"collection format, line mark", "[config]\r\ncount=2\r\n[data]\r\n0=first\r\n5=It is\x01late\r\n",
         {{0, "first"}, {5, "It is<br />late"}}},
        {"the first of two lines wins", "7=first\r\n7=second\r\n", {{7, "first"}}},
        {"not the name 7", " 7=blank before\r\n7 =blank after\r\n07=leading zero\r\n+7=sign\r\n", {}},
        {"value untrimmed, later equals signs kept", "4= a = b \r\n=no name\r\n", {{4, " a = b "}}},
        {"numbers from 15694 up ignored", "15693=last\r\n15694=beyond\r\n4294967296=far\r\n", {{15693, "last"}}},
        {"NUL ends the text", std::string("1=one\r\n2=tw\0o\r\n3=three\r\n", 23), {{1, "one"}, {2, "tw"}}},
        {"CR only", "1=one\r2=two\r", {{1, "one"}, {2, "two"}}},
        {"LF only, no final break", "1=one\n2=two\n3=three", {{1, "one"}, {2, "two"}, {3, "three"}}},
        {"LF CR is two breaks", "1=one\n\r2=two", {{1, "one"}, {2, "two"}}},
        {"hostile value", "6=a'b\\c\td\\\r\n", {{6, "a\"b\\\\c?d\\\\"}}},
        {"long lines with tabs", "8=" + std::string(70, 'a') + "\t" + std::string(40, 'b') + "\r9=" + std::string(90, 'c'),
         {{8, std::string(70, 'a') + "?" + std::string(40, 'b')}, {9, std::string(90, 'c')}}},
        {"empty source", "", {}},
    };
    for (const Case& c : cases) {
        // Names the case in any failure reported inside ExpectStatements.
        SCOPED_TRACE(c.name);
        ExpectStatements(ExportToString(c.source), c.sqlTexts);
    }
}

TEST(SqlExport, BytesAreWrittenAsReadAndAnExistingFileIsReplaced)
{
    TempFolder folder;
    // "Штирлиц" and "Ёлка №1" in Windows-1251.
    WriteBytes(folder / "anecs2.dat", "0=\xD8\xF2\xE8\xF0\xEB\xE8\xF6\r\n1=\xA8\xEB\xEA\xE0 \xB9" "1\r\n");
    // An older and longer file; the line count is checked, so any tail left over from it would
    // fail the test.
    WriteBytes(folder / "anec.sql", "an older export that is longer than nothing");
    ReportView view;
    // Left in the view so the test can see that the export empties it.
    view.AddLine("left from before", clRed, false);
    int repaints = 0;
    // Counts only Repaint notifications; the export must cause exactly one.
    view.SetObserver([&](ReportView::Change change) { repaints += change == ReportView::Change::Repaint; });
    std::vector<int> progress;

    ExportSql(view, FileLookup(folder.Path()), folder / "anec.sql", [&](int n) { progress.push_back(n); });

    const std::string file = ReadBytes(folder / "anec.sql");
    ExpectStatements(file, {{0, "\xD8\xF2\xE8\xF0\xEB\xE8\xF6"}, {1, "\xA8\xEB\xEA\xE0 \xB9" "1"}});
    // No temporary or backup file remains beside the result.
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"anec.sql", "anecs2.dat"}));

    ASSERT_EQ(progress.size(), static_cast<std::size_t>(kStatements));
    // The callback sees each number once, in rising order, including numbers the source lacks.
    for (int n = 0; n < kStatements; ++n)
        ASSERT_EQ(progress[n], n);
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(view.Length(), 0u);
    // Zero means every update the export began was also ended.
    EXPECT_EQ(view.UpdateDepth(), 0);
    EXPECT_EQ(repaints, 1);
}

TEST(SqlExport, AnUnreadableSourceWritesNothing)
{
    struct Case {
        const char* name;
        bool sourceIsFolder;
        int error;
    };
    // Both fail while opening the source; the expected message ends with the system's text for
    // that error number.
    const Case cases[] = {{"missing", false, ENOENT}, {"a folder", true, EISDIR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        if (c.sourceIsFolder)
            std::filesystem::create_directory(folder / "anecs2.dat");
        ReportView view;
        view.AddLine("left from before", clRed, false);
        try {
            ExportSql(view, FileLookup(folder.Path()), folder / "anec.sql", nullptr);
            ADD_FAILURE() << "no error";
        } catch (const EFOpenError& error) {
            EXPECT_EQ(error.Message(), "Cannot open file \"" + (folder / "anecs2.dat").string() + "\". " +
                                           std::strerror(c.error));
        }
        // The target is never created when the source cannot be read.
        EXPECT_FALSE(std::filesystem::exists(folder / "anec.sql"));
        // The view is still emptied and shown even though the export failed.
        EXPECT_TRUE(view.Visible());
        EXPECT_EQ(view.Length(), 0u);
        EXPECT_EQ(view.UpdateDepth(), 0);
    }
}

TEST(SqlExport, ARelativeSourceIsNamedByItsFullPath)
{
    TempFolder folder;
    struct WorkingFolder {
        std::filesystem::path before = std::filesystem::current_path();
        // Restores the working folder on the way out, also when an assertion ends the test early;
        // it is declared after folder, so it runs before the folder is removed.
        ~WorkingFolder() { std::filesystem::current_path(before); }
    } restore;
    std::filesystem::current_path(folder.Path());
    ReportView view;
    try {
        ExportSql(view, FileLookup("data"), "anec.sql", nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& error) {
        // The relative lookup folder "data" is resolved against the working folder and normalized
        // before it goes into the message.
        EXPECT_EQ(error.Message(), "Cannot open file \"" + (std::filesystem::current_path() / "data/anecs2.dat").lexically_normal().string() +
                                       "\". " + std::strerror(ENOENT));
    }
}

// Each case makes the statement file impossible to write in a way that holds for root too, and the
// folder must afterwards hold exactly what it held before, byte for byte.
TEST(SqlExport, AFailedWriteLeavesTheFolderAsItWas)
{
    struct Case {
        const char* name;
        std::filesystem::path target; // relative to the folder
        // The captureless lambdas below convert to this plain function pointer.
        void (*prepare)(const TempFolder&);
        int error;
    };
    const Case cases[] = {
        {"missing folder", "sql/anec.sql", [](const TempFolder&) {}, ENOENT},
        {"target is a folder", "anec.sql",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f / "anec.sql");
             WriteBytes(f / "anec.sql" / "inside", "kept");
         },
         EISDIR},
        {"folder is a regular file", "sql/anec.sql", [](const TempFolder& f) { WriteBytes(f / "sql", "a file"); },
         ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteBytes(folder / "anecs2.dat", "0=zero\r\n");
        c.prepare(folder);
        // Taken after prepare, so it includes whatever prepare made.
        const std::set<std::string> namesBefore = NamesIn(folder.Path());
        ReportView view;
        try {
            ExportSql(view, FileLookup(folder.Path()), folder / c.target, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const EFCreateError& error) {
            EXPECT_EQ(error.Message(),
                      "Cannot create file \"" + (folder / c.target).lexically_normal().string() + "\". " + std::strerror(c.error));
        }
        // Equal name sets show that no partial or temporary file was left behind.
        EXPECT_EQ(NamesIn(folder.Path()), namesBefore);
        // Only the case that made the target a folder reaches this; that folder's content must
        // survive.
        if (std::filesystem::is_directory(folder / "anec.sql")) {
            EXPECT_EQ(NamesIn(folder / "anec.sql"), std::set<std::string>{"inside"});
        }
        if (std::filesystem::is_regular_file(folder / "sql")) {
            EXPECT_EQ(ReadBytes(folder / "sql"), "a file");
        }
        // Holds both when sql is missing and when it is a regular file.
        EXPECT_FALSE(std::filesystem::exists(folder / "sql" / "anec.sql"));
        // Updates stay balanced even when the export throws.
        EXPECT_EQ(view.UpdateDepth(), 0);
    }
}

TEST(SqlExport, AReadOnlyStatementFileIsNotReplaced)
{
    // Root writes through permission bits, so this case can only run as another user.
    if (!PermissionBitsBind())
        GTEST_SKIP() << "permission bits do not stop root; the other failure cases cover root";
    TempFolder folder;
    WriteBytes(folder / "anecs2.dat", "0=zero\r\n");
    WriteBytes(folder / "anec.sql", "the old statements");
    // With owner_read alone the owner cannot write the file, so opening it for writing fails with
    // EACCES.
    std::filesystem::permissions(folder / "anec.sql", std::filesystem::perms::owner_read);
    ReportView view;
    try {
        ExportSql(view, FileLookup(folder.Path()), folder / "anec.sql", nullptr);
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot create file \"" + (folder / "anec.sql").string() + "\". " + std::strerror(EACCES));
    }
    // The old content survives, so the file was neither truncated nor replaced.
    EXPECT_EQ(ReadBytes(folder / "anec.sql"), "the old statements");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"anec.sql", "anecs2.dat"}));
}


TEST(SqlExport, TheDefaultStatementFileLiesInTheHomeFolder)
{
    const std::filesystem::path chosen = DefaultStatementFile("/home/someone");
    // A non-empty build setting fixes the path; otherwise the file is temp/sql/anec.sql under the
    // given home folder.
    if (*build::kStatementFile != '\0')
        EXPECT_EQ(chosen, std::filesystem::path(build::kStatementFile));
    else
        EXPECT_EQ(chosen, std::filesystem::path("/home/someone/temp/sql/anec.sql"));
}
