/*
 * Derives date settings from the environment and supplies fixed Russian settings. DateLocaleName
 * walks the locale variables in priority order and uses IsCOrPosixLocale to turn C or POSIX into
 * no locale. DateOrderOf reads a short date format one character at a time.
 */
#include "core/regional_settings.h"

namespace hohmodar {

DateOrder DateOrderOf(const std::string& shortDateFormat)
{
    // The first letter that names a part decides, so "yyyy-MM-dd" gives year first and
    // "MM/dd/yyyy" gives month first; separators and other letters are skipped.
    for (char c : shortDateFormat) {
        switch (c) {
        case 'd': case 'D': return DateOrder::DayMonthYear;
        case 'm': case 'M': return DateOrder::MonthDayYear;
        case 'y': case 'Y': case 'e': case 'E': return DateOrder::YearMonthDay;
        default: break;
        }
    }
    // Reached by an empty format or by one with none of the letters.
    return DateOrder::MonthDayYear;
}

bool IsCOrPosixLocale(std::string_view name)
{
    // find_first_of gives npos when there is neither mark, and substr then keeps the whole name:
    // "C.UTF-8" and "POSIX@euro" reduce to C and POSIX, and "en_US.UTF-8" reduces to en_US.
    const std::string_view language = name.substr(0, name.find_first_of(".@"));
    return language == "C" || language == "POSIX";
}

std::optional<std::string> DateLocaleName(const EnvironmentLookup& environment)
{
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = environment(variable);
        if (value == nullptr || *value == '\0')
            continue;
        // The first set variable decides alone: LC_ALL=C hides a LANG that names a real locale,
        // and no later variable is consulted.
        if (IsCOrPosixLocale(value))
            return std::nullopt;
        return std::string(value);
    }
    return std::nullopt;
}

RegionalSettings RussianRegionalSettings()
{
    RegionalSettings settings;
    settings.dateSeparator = '.';
    settings.shortDateFormat = "dd.MM.yyyy";
    settings.timeSeparator = ':';
    settings.decimalSeparator = ',';
    // Windows-1251 bytes, written out so the source stays independent of its own encoding.
    settings.longDayNames = {
        "\xEF\xEE\xED\xE5\xE4\xE5\xEB\xFC\xED\xE8\xEA", // понедельник
        "\xE2\xF2\xEE\xF0\xED\xE8\xEA",                 // вторник
        "\xF1\xF0\xE5\xE4\xE0",                         // среда
        "\xF7\xE5\xF2\xE2\xE5\xF0\xE3",                 // четверг
        "\xEF\xFF\xF2\xED\xE8\xF6\xE0",                 // пятница
        "\xF1\xF3\xE1\xE1\xEE\xF2\xE0",                 // суббота
        "\xE2\xEE\xF1\xEA\xF0\xE5\xF1\xE5\xED\xFC\xE5", // воскресенье
    };
    settings.longMonthNames = {
        "\xFF\xED\xE2\xE0\xF0\xFC",         // январь
        "\xF4\xE5\xE2\xF0\xE0\xEB\xFC",     // февраль
        "\xEC\xE0\xF0\xF2",                 // март
        "\xE0\xEF\xF0\xE5\xEB\xFC",         // апрель
        "\xEC\xE0\xE9",                     // май
        "\xE8\xFE\xED\xFC",                 // июнь
        "\xE8\xFE\xEB\xFC",                 // июль
        "\xE0\xE2\xE3\xF3\xF1\xF2",         // август
        "\xF1\xE5\xED\xF2\xFF\xE1\xF0\xFC", // сентябрь
        "\xEE\xEA\xF2\xFF\xE1\xF0\xFC",     // октябрь
        "\xED\xEE\xFF\xE1\xF0\xFC",         // ноябрь
        "\xE4\xE5\xEA\xE0\xE1\xF0\xFC",     // декабрь
    };
    return settings;
}

} // namespace hohmodar
