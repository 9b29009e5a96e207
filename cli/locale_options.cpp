/*
 * Reads the locale options into a LocaleChoice, whose ApplyOverrides overwrites single fields of
 * settings already chosen for a locale. Reading checks each value: a separator must be one narrow
 * character, and the short date format must fit the code page; otherwise a UsageError names the
 * option. ApplyOverrides changes only the fields given, so it has to run after the locale's
 * settings are loaded, or they would replace the overrides.
 */
#include "cli/locale_options.h"

#include "cli/option_values.h"

namespace hohmodar::cli {
namespace {

// An absent option gives nothing; a present one is converted from UTF-8 and must come out as
// exactly one byte.
std::optional<char> OneCharacter(const ParsedOptions& options, const OptionSpec& option)
{
    if (const auto value = options.Value(option.name))
        return ReadNarrowCharacter(option.name, *value);
    return std::nullopt;
}

} // namespace

void LocaleChoice::ApplyOverrides(RegionalSettings& settings) const
{
    if (dateSeparator)
        settings.dateSeparator = *dateSeparator;
    if (shortDateFormat)
        settings.shortDateFormat = *shortDateFormat;
    if (timeSeparator)
        settings.timeSeparator = *timeSeparator;
    if (decimalSeparator)
        settings.decimalSeparator = *decimalSeparator;
}

LocaleChoice ReadLocaleChoice(const ParsedOptions& options)
{
    LocaleChoice choice;
    // The name is kept as given; whether any locale knows it is left to RegionalSettingsFor.
    choice.localeName = options.Value(kLocaleOption.name);
    choice.dateSeparator = OneCharacter(options, kDateSeparatorOption);
    if (const auto format = options.Value(kShortDateFormatOption.name))
        choice.shortDateFormat = ReadNarrowText(kShortDateFormatOption.name, *format);
    choice.timeSeparator = OneCharacter(options, kTimeSeparatorOption);
    choice.decimalSeparator = OneCharacter(options, kDecimalSeparatorOption);
    return choice;
}

} // namespace hohmodar::cli
