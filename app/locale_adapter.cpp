#include "app/locale_adapter.h"

#include <QString>

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

std::string Narrow(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return Utf8ToNarrow(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// One character of the locale as a narrow character, or the fallback when the code page cannot hold
// it in one byte.
char NarrowCharacter(const QString& character, char fallback)
{
    std::size_t replaced = 0;
    const QByteArray utf8 = character.toUtf8();
    const std::string narrow =
        Utf8ToNarrow(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), &replaced);
    return narrow.size() == 1 && replaced == 0 ? narrow[0] : fallback;
}

// Qt gives no separators of their own, only formats: the separator is the first character after the
// first run of field letters that is neither a letter, a blank nor a quote ("d. M. yyyy" gives ".").
char SeparatorAfterField(const QString& format, const QString& fieldLetters, char fallback)
{
    qsizetype at = 0;
    while (at < format.size() && !fieldLetters.contains(format[at]))
        ++at;
    while (at < format.size() && fieldLetters.contains(format[at]))
        ++at;
    for (; at < format.size(); ++at) {
        const QChar c = format[at];
        if (c.isLetter() || c.isSpace() || c == u'\'')
            continue;
        return NarrowCharacter(QString(c), fallback);
    }
    return fallback;
}

} // namespace

RegionalSettings RegionalSettingsFromLocale(const QLocale& locale)
{
    RegionalSettings settings;
    const QString dateFormat = locale.dateFormat(QLocale::ShortFormat);
    settings.shortDateFormat = Narrow(dateFormat);
    settings.dateSeparator = SeparatorAfterField(dateFormat, QStringLiteral("dMy"), '/');
    settings.timeSeparator = SeparatorAfterField(locale.timeFormat(QLocale::ShortFormat), QStringLiteral("hH"), ':');
    settings.decimalSeparator = NarrowCharacter(locale.decimalPoint(), '.');
    for (int day = 1; day <= 7; ++day)
        settings.longDayNames[static_cast<std::size_t>(day - 1)] = Narrow(locale.dayName(day, QLocale::LongFormat));
    for (int month = 1; month <= 12; ++month)
        settings.longMonthNames[static_cast<std::size_t>(month - 1)] =
            Narrow(locale.standaloneMonthName(month, QLocale::LongFormat));
    return settings;
}

std::optional<RegionalSettings> RegionalSettingsOfNamedLocale(const std::string& name)
{
    const QLocale locale(QString::fromStdString(name));
    // Qt gives its C locale for a name its data does not know.
    if (locale.language() == QLocale::C && !IsCOrPosixLocale(name))
        return std::nullopt;
    return RegionalSettingsFromLocale(locale);
}

RegionalSettings WindowRegionalSettings(const EnvironmentLookup& environment)
{
    if (const auto name = DateLocaleName(environment))
        if (auto settings = RegionalSettingsOfNamedLocale(*name))
            return *settings;
    return RussianRegionalSettings();
}

} // namespace hohmodar
