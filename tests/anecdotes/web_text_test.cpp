#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/replace_all.h"

#include "anecdotes/sql_export.h"
#include "anecdotes/sql_text.h"

using namespace hohmodar;

namespace {

// The bytes a web page gets unchanged, written out from the character table: printable ASCII,
// Ё « ё № » and the Cyrillic letters.
bool Kept(int byte)
{
    return (byte >= 0x20 && byte <= 0x7E) || byte == 0xA8 || byte == 0xAB || byte == 0xB8 || byte == 0xB9 ||
           byte == 0xBB || byte >= 0xC0;
}

} // namespace

TEST(WebText, EveryByteIsKeptOrQuestionedAndLineMarksBecomeTags)
{
    int kept = 0;
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const std::string text(1, static_cast<char>(byte));
        const std::string expected = byte == 0x01 ? "<br />" : Kept(byte) ? text : "?";
        EXPECT_EQ(ToWebText(text), expected);
        kept += Kept(byte);
    }
    EXPECT_EQ(kept, 164);
}

TEST(WebText, TextsBecomeWebAndSqlText)
{
    struct Case {
        const char* name;
        std::string text;
        std::string web;
        std::string sql;
    };
    const Case cases[] = {
        {"line mark", "It is\x01late", "It is<br />late", "It is<br />late"},
        {"marks at both ends and together", "\x01\x01" "a\x01", "<br /><br />a<br />", "<br /><br />a<br />"},
        {"apostrophe, backslash, tab", "'\\\t", "'\\?", "\"\\\\?"},
        {"backslash before a quote and at the end", "a\\'b\\", "a\\'b\\", "a\\\\\"b\\\\"},
        {"injection", "'); DROP TABLE nuke_quarmelanecdot00; --", "'); DROP TABLE nuke_quarmelanecdot00; --",
         "\"); DROP TABLE nuke_quarmelanecdot00; --"},
        {"ellipsis and dashes", "a\x85 b\x96 c\x97", "a? b? c?", "a? b? c?"},
        // "Ёё№«»" and "Привет, мир!" in Windows-1251.
        {"kept letters and signs", "\xA8\xB8\xB9\xAB\xBB", "\xA8\xB8\xB9\xAB\xBB", "\xA8\xB8\xB9\xAB\xBB"},
        {"Cyrillic words", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!", "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!",
         "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0!"},
        {"line breaks and NUL", std::string("a\r\nb\0c", 6), "a??b?c", "a??b?c"},
        {"no-break space, curly quotes, delete", "\xA0\x93\x94\x7F", "????", "????"},
        {"empty", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToWebText(c.text), c.web);
        EXPECT_EQ(ToSqlText(c.text), c.sql);
    }
}

// The SQL text goes through blocks of bytes at a time; whatever the lengths and wherever the bytes
// that grow fall, it must be the web text with its apostrophes and backslashes replaced.
TEST(WebText, SqlTextOfLongTextsIsTheWebTextQuoted)
{
    std::mt19937 engine(42);
    const char heavy[] = {'\x01', '\\', '\'', '\xC0', ' ', '\x97'};
    for (int length = 0; length <= 200; ++length) {
        for (int round = 0; round < 20; ++round) {
            std::string text(static_cast<std::size_t>(length), '\0');
            for (char& c : text)
                c = round % 2 == 0 ? static_cast<char>(engine()) : heavy[engine() % sizeof heavy];
            const std::string expected = ReplaceAll(ReplaceAll(ToWebText(text), "'", "\""), "\\", "\\\\");
            ASSERT_EQ(ToSqlText(text), expected) << "length " << length << ", round " << round;
        }
    }
}
