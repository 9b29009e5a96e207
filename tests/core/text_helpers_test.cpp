/*
 * Checks small text helpers: ReplaceAll, ErrorReportText, the code-page conversions between narrow
 * text and UTF-8, and DateLocaleName, which reads locale variables through a lookup function. The
 * conversions run under several process locales, and the locale is restored afterwards, since
 * setlocale changes it for the whole process.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "core/regional_settings.h"
#include "core/replace_all.h"

using namespace hohmodar;

TEST(ReplaceAll, ReplacesLeftToRightWithoutRescanning)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    };
    // Matching is case-sensitive, so "%N" stays, and an empty pattern leaves the text as it is;
    // "aaa" gives "ba" because the scan resumes after the first "aa" and the last "a" cannot
    // match.
    const Case cases[] = {
        {"a%nb%nc", "%n", "\r", "a\rb\rc"},
        {"%n%n", "%n", "%n%n", "%n%n%n%n"}, // the replacement is not scanned again
        {"aaa", "aa", "b", "ba"},           // going on after a replacement
        {"abc", "", "x", "abc"},
        {"", "x", "y", ""},
        {"A%NB", "%n", "\r", "A%NB"},
        {"x\x01y\x01", "\x01", "\r\n", "x\r\ny\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected);
    }
}

TEST(ErrorReportText, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    // A full stop is added when the last byte, taken unsigned, sorts after '.': '/', '7', 'r' and
    // 0xFF do. ',' and '"' sort before it and '.' itself is equal, so those texts stay as they
    // are, and so does empty text.
    EXPECT_EQ(ErrorReportText("RichEdit line insertion error"), "RichEdit line insertion error.");
    EXPECT_EQ(ErrorReportText("ends in 7"), "ends in 7.");
    EXPECT_EQ(ErrorReportText("already."), "already.");
    EXPECT_EQ(ErrorReportText("comma,"), "comma,");
    EXPECT_EQ(ErrorReportText("quote\""), "quote\"");
    EXPECT_EQ(ErrorReportText("slash/"), "slash/.");
    EXPECT_EQ(ErrorReportText("\xFF"), "\xFF.");
    EXPECT_EQ(ErrorReportText(""), "");
}

TEST(NarrowText, DecodesWithTheSelectedCodePageWhateverTheProcessLocale)
{
    const std::string narrow = "\xD5\xEE\xF5\xEC\xEE\xE4\xE0\xF0 \xA8\xB8\xB9\xAB\xBB"; // Хохмодар Ёё№«»
    const std::string expected = "Хохмодар Ёё№«»";
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The string setlocale returns may be overwritten by the next call, so its name is copied
    // before the loop changes the locale.
    const std::string saved = previous ? previous : "C";
    for (const char* locale : {"C", "C.UTF-8", "POSIX"}) {
        SCOPED_TRACE(locale);
        std::setlocale(LC_ALL, locale);
        EXPECT_EQ(NarrowToUtf8(narrow, 1251), expected);
        EXPECT_EQ(Utf8ToNarrow(expected, nullptr, 1251), narrow);
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(NarrowText, ReplacesWhatTheCodePageCannotHold)
{
    // replaced starts at 99 so the check shows that the function wrote the count; two characters
    // had no place in the code page, and each became '?'.
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToNarrow("a€b中c\xFF" "d", &replaced, 1251), "a\x88" "b?c?d");
    EXPECT_EQ(replaced, 2u);
    EXPECT_EQ(NarrowToUtf8("a\x98" "b", 1251), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(EncodedToNarrow("\xF0\xD2\xC9\xD7\xC5\xD4", "KOI8-R", &replaced, 1251), "\xCF\xF0\xE8\xE2\xE5\xF2");
    // The count goes back to 0 when nothing needed replacing, rather than keeping the earlier 2.
    EXPECT_EQ(replaced, 0u);
}

TEST(DateLocaleName, TakesTheFirstSetOfLcAllLcTimeAndLangAndNoneForCOrPosix)
{
    struct Case {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        std::optional<std::string> name;
    };
    // The first of LC_ALL, LC_TIME and LANG that is set and not empty decides. If it names C or
    // POSIX, with or without a suffix after '.' or '@', there is no name, even when a later
    // variable is set; "Cz_XX" is just a name that begins with C.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, std::nullopt},
        {nullptr, nullptr, "C.UTF-8", std::nullopt},
        {nullptr, nullptr, "POSIX", std::nullopt},
        {"", "", "C", std::nullopt},
        {nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
        {nullptr, "ru_RU.UTF-8", "C.UTF-8", "ru_RU.UTF-8"},
        {"en_US.UTF-8", "ru_RU.UTF-8", "de_DE", "en_US.UTF-8"},
        {"", "ru_RU", "en_US", "ru_RU"},
        {"C", "ru_RU", "en_US", std::nullopt},
        {nullptr, "C@euro", "ru_RU", std::nullopt},
        {nullptr, nullptr, "Cz_XX", "Cz_XX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcTime ? c.lcTime : "-") + " " + (c.lang ? c.lang : "-"));
        const auto environment = [&c](const char* name) -> const char* {
            const std::string_view variable = name;
            return variable == "LC_ALL" ? c.lcAll : variable == "LC_TIME" ? c.lcTime : variable == "LANG" ? c.lang : nullptr;
        };
        EXPECT_EQ(DateLocaleName(environment), c.name);
    }
}
