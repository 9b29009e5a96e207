// The statement file loaded into a real database server: every row must come back as the web text,
// apostrophes turned into double quotes, however hostile the source.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "anecdotes/sql_export.h"
#include "anecdotes/sql_text.h"
#include "core/replace_all.h"
#include "mariadb_server.h"
#include "tests/support/temp_folder.h"

using namespace hohmodar;

namespace {

constexpr int kStatements = 15694;
constexpr int kAfterNul = 15690; // the numbers from here on stand after a NUL byte in the source

std::string AllBytesExcept(std::string_view left_out, int from)
{
    std::string bytes;
    for (int byte = from; byte < 256; ++byte)
        if (left_out.find(static_cast<char>(byte)) == std::string_view::npos)
            bytes += static_cast<char>(byte);
    return bytes;
}

// The source's values; a number missing here has no line in the source.
std::map<int, std::string> SourceValues()
{
    std::map<int, std::string> values = {
        {0, "It's a joke's end'"},
        {1, "\\' a backslash before a quote, and one at the end \\"},
        {2, "'); DROP TABLE nuke_quarmelanecdot00; --"},
        {3, AllBytesExcept("\r\n", 0x01)}, // a line break cannot stand inside a line
        {4, "\\"},
        {5, "\\\\'\\"},
        {6, ""},
        {8, "\\'); DROP TABLE nuke_quarmelanecdot00; --"},
        {9, "x'); DELETE FROM nuke_quarmelanecdot00; /*"},
        {10, "\\q \\g ; -- # /* */ delimiter //"},
        {11, "%_ \\% \\_ \\0 \\n \\Z"},
    };
    for (int n = 12; n < kStatements; ++n)
        // "Анекдот №n", a line break, "конец."
        values[n] = "\xC0\xED\xE5\xEA\xE4\xEE\xF2 \xB9" + std::to_string(n) + "\x01\xEA\xEE\xED\xE5\xF6.";
    return values;
}

std::string Source(const std::map<int, std::string>& values)
{
    std::string source = "[data]\r\n";
    for (const auto& [n, value] : values) {
        if (n == kAfterNul)
            source += '\0';
        source += std::to_string(n) + "=" + value + "\r\n";
    }
    return source;
}

std::string StoredText(std::string_view value)
{
    return ReplaceAll(ToWebText(value), "'", "\"");
}

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// id -> text, from rows "id<TAB>HEX(text)".
std::map<int, std::string> Rows(const std::string& output)
{
    std::map<int, std::string> rows;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tab = line.find('\t');
        rows[std::stoi(line.substr(0, tab))] = tab == std::string::npos ? "" : FromHex(line.substr(tab + 1));
    }
    return rows;
}

} // namespace

TEST(MariaDbExport, EveryRowComesBackAsItsWebText)
{
    TempFolder folder;
    const std::map<int, std::string> values = SourceValues();
    WriteBytes(folder / "anecs2.dat", Source(values));
    ReportView view;
    ExportSql(view, FileLookup(folder.Path()), folder / "anec.sql", nullptr);

    std::string whyNot;
    const auto server = MariaDbServer::Start(folder.Path(), whyNot);
    if (!server)
        GTEST_SKIP() << "no database server for this test: " << whyNot;

    ASSERT_EQ(server->Execute("CREATE TABLE nuke_quarmelanecdot00 (id INT AUTO_INCREMENT PRIMARY KEY, txt TEXT) "
                              "CHARACTER SET cp1251;",
                              folder / "out.txt"),
              0)
        << ReadBytes(server->ErrorLog());
    ASSERT_EQ(server->Client(folder / "anec.sql", folder / "out.txt"), 0) << ReadBytes(server->ErrorLog());

    ASSERT_EQ(server->Execute("SELECT id, HEX(txt) FROM nuke_quarmelanecdot00 ORDER BY id;", folder / "rows.txt"), 0)
        << ReadBytes(server->ErrorLog());
    const std::map<int, std::string> rows = Rows(ReadBytes(folder / "rows.txt"));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kStatements));
    for (int n = 0; n < kStatements; ++n) {
        const auto value = values.find(n);
        const std::string expected = value == values.end() || n >= kAfterNul ? "" : StoredText(value->second);
        ASSERT_EQ(rows.at(n + 1), expected) << "number " << n;
    }
    // The control bytes after the line mark arrive as question marks, one each.
    EXPECT_EQ(rows.at(4).substr(0, 6 + 28 + 1), "<br />" + std::string(28, '?') + " ");

    // NUL, CR and LF cannot stand inside a source line; the SQL text of a value holding them, and every
    // other byte, must arrive just as well.
    const std::string everyByte = AllBytesExcept("", 0x00);
    ASSERT_EQ(server->Execute("INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '" + ToSqlText(everyByte) + "');\r\n" +
                                  "SELECT id, HEX(txt) FROM nuke_quarmelanecdot00 WHERE id > 15694;",
                              folder / "rows.txt"),
              0)
        << ReadBytes(server->ErrorLog());
    EXPECT_EQ(Rows(ReadBytes(folder / "rows.txt")), (std::map<int, std::string>{{15695, StoredText(everyByte)}}));
}

// In GBK, a Cyrillic letter and the backslash after it are one character, so the quote that the backslash's
// escape left standing is taken as escaped, and the next anecdote runs as SQL. On a cp1251 connection both
// anecdotes are text. A client started in GBK still splits the statements by GBK, whatever the server is
// told; under the file's SET NAMES line the server then reads what it gets as cp1251 and refuses the
// merged statements as a syntax error: the table stays, with the first anecdote as text, and nothing of
// the second runs.
TEST(MariaDbExport, ACraftedAnecdoteStaysTextOnACp1251ConnectionAndUnderSetNames)
{
    TempFolder folder;
    const std::string endsInLetterAndBackslash = "joke \xC0\\";
    const std::string statementsAfterIt = "), (NULL, 0x41); DROP TABLE nuke_quarmelanecdot00; #";
    WriteBytes(folder / "anecs2.dat", "[data]\r\n0=" + endsInLetterAndBackslash + "\r\n1=" + statementsAfterIt + "\r\n");

    std::string whyNot;
    const auto server = MariaDbServer::Start(folder.Path(), whyNot);
    if (!server)
        GTEST_SKIP() << "no database server for this test: " << whyNot;

    struct Load {
        SetNames setNames;
        std::string characterSet;
        bool loads;
        std::map<int, std::string> firstRows;
    };
    const Load loads[] = {
        {SetNames::no, "cp1251", true, {{1, StoredText(endsInLetterAndBackslash)}, {2, StoredText(statementsAfterIt)}}},
        {SetNames::yes, "gbk", false, {{1, StoredText(endsInLetterAndBackslash)}}},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.characterSet);
        ReportView view;
        ExportSql(view, FileLookup(folder.Path()), folder / "anec.sql", nullptr, load.setNames);
        ASSERT_EQ(server->Execute("DROP TABLE IF EXISTS nuke_quarmelanecdot00; CREATE TABLE nuke_quarmelanecdot00 "
                                  "(id INT AUTO_INCREMENT PRIMARY KEY, txt TEXT) CHARACTER SET cp1251;",
                                  folder / "out.txt"),
                  0)
            << ReadBytes(server->ErrorLog());
        EXPECT_EQ(server->Client(folder / "anec.sql", folder / "out.txt", load.characterSet) == 0, load.loads)
            << ReadBytes(server->ErrorLog());
        ASSERT_EQ(server->Execute("SELECT id, HEX(txt) FROM nuke_quarmelanecdot00 WHERE id <= 2 OR txt = 'A' ORDER BY id;",
                                  folder / "rows.txt"),
                  0)
            << "the table is gone: " << ReadBytes(server->ErrorLog());
        EXPECT_EQ(Rows(ReadBytes(folder / "rows.txt")), load.firstRows);
    }
}
