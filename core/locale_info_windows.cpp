/*
 * Reads a locale's regional settings from the Windows locale database, after turning a POSIX-style
 * locale name into Windows' hyphenated form. Each value the system returns as UTF-16 is converted
 * to UTF-8 and then into the selected narrow code page. Separators or a short date format that the
 * system leaves empty take the Russian settings' values, while day and month names have no such
 * fallback.
 */
#include "core/locale_info.h"

#include <windows.h>

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        wide[i] = static_cast<unsigned char>(text[i]);
    return wide;
}

// A locale name as POSIX systems write it (ru_RU.UTF-8, sr_RS@latin) in Windows' form (ru-RU); C and
// POSIX name the invariant locale.
std::wstring WindowsLocaleName(const std::string& name)
{
    if (IsCOrPosixLocale(name))
        return LOCALE_NAME_INVARIANT;
    // Cuts the name at the first '.' or '@', so ru_RU.UTF-8 gives ru_RU and then ru-RU; a name
    // with neither is kept whole.
    std::string base = name.substr(0, name.find_first_of(".@"));
    for (char& c : base)
        if (c == '_')
            c = '-';
    return Wide(base);
}

std::string Info(const wchar_t* locale, LCTYPE type)
{
    wchar_t buffer[128];
    const int length = GetLocaleInfoEx(locale, type, buffer, 128);
    // The returned length counts the terminating null, so 0 (a failed call) and 1 (an empty value)
    // both give empty text.
    if (length <= 1)
        return {};
    // One UTF-16 unit needs at most three UTF-8 bytes, so length * 3 is enough; passing length - 1
    // leaves the null out of the conversion.
    std::string utf8(static_cast<std::size_t>(length) * 3, '\0');
    const int size = WideCharToMultiByte(CP_UTF8, 0, buffer, length - 1, utf8.data(), static_cast<int>(utf8.size()),
                                         nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    return Utf8ToNarrow(utf8);
}

char FirstOr(const std::string& text, char fallback)
{
    return text.empty() ? fallback : text.front();
}

RegionalSettings SettingsOf(const wchar_t* locale)
{
    const RegionalSettings russian = RussianRegionalSettings();
    RegionalSettings settings;
    settings.dateSeparator = FirstOr(Info(locale, LOCALE_SDATE), russian.dateSeparator);
    settings.shortDateFormat = Info(locale, LOCALE_SSHORTDATE);
    if (settings.shortDateFormat.empty())
        settings.shortDateFormat = russian.shortDateFormat;
    settings.timeSeparator = FirstOr(Info(locale, LOCALE_STIME), russian.timeSeparator);
    settings.decimalSeparator = FirstOr(Info(locale, LOCALE_SDECIMAL), russian.decimalSeparator);
    // LOCALE_SDAYNAME1 is Monday's name, as [0] of the settings; the month names are the nominative
    // ones, which the date line shows.
    for (int day = 0; day < 7; ++day)
        settings.longDayNames[day] = Info(locale, LOCALE_SDAYNAME1 + day);
    for (int month = 0; month < 12; ++month)
        settings.longMonthNames[month] = Info(locale, LOCALE_SMONTHNAME1 + month);
    return settings;
}

} // namespace

bool SystemKnowsLocale(const std::string& name)
{
    const std::wstring windowsName = WindowsLocaleName(name);
    // An empty Windows name counts as known without asking the system.
    return windowsName.empty() || IsValidLocaleName(windowsName.c_str());
}

RegionalSettings SystemRegionalSettings(const std::optional<std::string>& name)
{
    if (!name)
        return SettingsOf(LOCALE_NAME_USER_DEFAULT);
    return SettingsOf(WindowsLocaleName(*name).c_str());
}

} // namespace hohmodar
