/*
 * Checks that RegionalSettingsFromLocale takes each named Qt locale's date, time and decimal
 * separators, its short date format and its day and month names. It also checks that the ru_RU
 * result equals RussianRegionalSettings field for field, and that WindowRegionalSettings picks its
 * locale from the LANG lookup it is given. Expected names are written as UTF-8 literals and passed
 * through Narrow, so they compare with the narrow strings the adapter returns under the code page
 * the fixture selects before each test.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "app/locale_adapter.h"
#include "core/narrow_text.h"

namespace {

using hohmodar::DateOrder;
using hohmodar::DateOrderOf;
using hohmodar::RegionalSettings;
using hohmodar::RegionalSettingsFromLocale;

// One code page serves both for selecting the narrow encoding and for converting the expected
// names; were they to differ, the two sides of each name comparison would be in different
// encodings.
constexpr unsigned kCodePage = 1251;

// Converts a UTF-8 literal into the narrow encoding the adapter's name arrays hold, so the
// expected names can be written readably in the source.
std::string Narrow(const char* utf8)
{
    return hohmodar::Utf8ToNarrow(utf8, nullptr, kCodePage);
}

class LocaleAdapter : public ::testing::Test {
protected:
    // Selects the code page before each test, because every name the adapter returns is a narrow
    // string in that page.
    void SetUp() override { hohmodar::SelectCodePage(kCodePage); }
};

// The expected fields are the locales' own as Qt's locale data gives them.
TEST_F(LocaleAdapter, TakesTheFieldsOfNamedLocales)
{
    struct Case {
        const char* name;
        char dateSeparator;
        const char* shortDateFormat;
        DateOrder order;
        char timeSeparator;
        char decimalSeparator;
        const char* monday;
        const char* sunday;
        const char* january;
        const char* december;
    };
    const Case cases[] = {
        {"ru_RU", '.', "dd.MM.yyyy", DateOrder::DayMonthYear, ':', ',', "понедельник", "воскресенье", "январь", "декабрь"},
        {"en_US", '/', "M/d/yy", DateOrder::MonthDayYear, ':', '.', "Monday", "Sunday", "January", "December"},
        {"de_DE", '.', "dd.MM.yy", DateOrder::DayMonthYear, ':', ',', "Montag", "Sonntag", "Januar", "Dezember"},
        {"sv_SE", '-', "yyyy-MM-dd", DateOrder::YearMonthDay, ':', ',', "m?ndag", "s?ndag", "januari", "december"},
        {"da_DK", '.', "dd.MM.yyyy", DateOrder::DayMonthYear, '.', ',', "mandag", "s?ndag", "januar", "december"},
        {"uk_UA", '.', "dd.MM.yy", DateOrder::DayMonthYear, ':', ',', "понеділок", "неділя", "січень", "грудень"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RegionalSettings settings = RegionalSettingsFromLocale(QLocale(QString::fromLatin1(c.name)));
        EXPECT_EQ(settings.dateSeparator, c.dateSeparator);
        EXPECT_EQ(settings.shortDateFormat, c.shortDateFormat);
        // DateOrderOf works from the format text alone: "M/d/yy" gives MonthDayYear, and
        // "yyyy-MM-dd" gives YearMonthDay.
        EXPECT_EQ(DateOrderOf(settings.shortDateFormat), c.order);
        EXPECT_EQ(settings.timeSeparator, c.timeSeparator);
        EXPECT_EQ(settings.decimalSeparator, c.decimalSeparator);
        // Index 0 is Monday and index 6 is Sunday for every locale, en_US included, so the day
        // arrays start the week on Monday.
        EXPECT_EQ(settings.longDayNames[0], Narrow(c.monday));
        EXPECT_EQ(settings.longDayNames[6], Narrow(c.sunday));
        EXPECT_EQ(settings.longMonthNames[0], Narrow(c.january));
        EXPECT_EQ(settings.longMonthNames[11], Narrow(c.december));
    }
}

// The settings the program falls back on under the C locale are ru_RU's, field for field.
TEST_F(LocaleAdapter, RussianNamesAreTheWindows1251WeekdaysAndTheNominativeMonths)
{
    // Compares the live ru_RU locale with the built-in settings, so the built-in copy cannot drift
    // from what Qt's data gives.
    const RegionalSettings settings = RegionalSettingsFromLocale(QLocale(QStringLiteral("ru_RU")));
    const RegionalSettings fallback = hohmodar::RussianRegionalSettings();
    EXPECT_EQ(settings.dateSeparator, fallback.dateSeparator);
    EXPECT_EQ(settings.shortDateFormat, fallback.shortDateFormat);
    EXPECT_EQ(settings.timeSeparator, fallback.timeSeparator);
    EXPECT_EQ(settings.decimalSeparator, fallback.decimalSeparator);
    EXPECT_EQ(settings.longDayNames, fallback.longDayNames);
    EXPECT_EQ(settings.longMonthNames, fallback.longMonthNames);
    const char* months[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                            "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
    // Each month is checked by its nominative name; the streamed i + 1 names a failing month by
    // its calendar number, for example 3 for the entry at index 2.
    for (std::size_t i = 0; i < 12; ++i)
        EXPECT_EQ(settings.longMonthNames[i], Narrow(months[i])) << i + 1;
    // Pins the raw bytes, so a change to the conversion shows here even if Narrow changed in the
    // same way.
    EXPECT_EQ(settings.longMonthNames[2], "\xEC\xE0\xF0\xF2"); // март, byte for byte
}

TEST_F(LocaleAdapter, TheWindowFollowsTheLocaleForDatesOrTakesRussianSettings)
{
    // only(lang) builds an environment lookup that answers LANG with lang and returns nullptr for
    // any other variable name.
    const auto only = [](const char* lang) {
        return [lang](const char* name) { return std::string_view(name) == "LANG" ? lang : nullptr; };
    };
    const RegionalSettings russian = hohmodar::RussianRegionalSettings();
    // Each of these LANG values, whether C-like, unknown or empty, must lead to the Russian
    // settings; the day names alone are enough to tell them apart from another locale's.
    for (const char* lang : {"C.UTF-8", "POSIX", "xx_YY", "Cz_XX", ""}) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(hohmodar::WindowRegionalSettings(only(lang)).longDayNames, russian.longDayNames);
    }
    const RegionalSettings german = hohmodar::WindowRegionalSettings(only("de_DE.UTF-8"));
    EXPECT_EQ(german.longDayNames[0], "Montag");
    // RegionalSettingsOfNamedLocale gives a false result for names that are not locales, such as
    // xx_YY and Cxx, but a true one for C itself and for en_US.
    EXPECT_FALSE(hohmodar::RegionalSettingsOfNamedLocale("xx_YY"));
    EXPECT_FALSE(hohmodar::RegionalSettingsOfNamedLocale("Cxx"));
    EXPECT_TRUE(hohmodar::RegionalSettingsOfNamedLocale("C"));
    EXPECT_TRUE(hohmodar::RegionalSettingsOfNamedLocale("en_US"));
}

} // namespace
