#pragma once
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "core/regional_settings.h"

namespace hohmodar::cli {

inline constexpr OptionSpec kLocaleOption{"--locale", "", "NAME",
                                          "a locale such as ru_RU (default: LC_ALL, LC_TIME or LANG; Russian for C)"};
inline constexpr OptionSpec kDateSeparatorOption{"--date-separator", "", "C", "the date separator instead of the locale's"};
inline constexpr OptionSpec kShortDateFormatOption{"--short-date-format", "", "FORMAT",
                                                   "the short date format (such as dd.MM.yyyy) instead of the locale's"};
inline constexpr OptionSpec kTimeSeparatorOption{"--time-separator", "", "C", "the time separator instead of the locale's"};
inline constexpr OptionSpec kDecimalSeparatorOption{"--decimal-separator", "", "C",
                                                    "the decimal separator instead of the locale's"};

// The locale options as given: a locale to start from, then single fields that override its own.
struct LocaleChoice {
    std::optional<std::string> localeName;
    std::optional<char> dateSeparator;
    std::optional<std::string> shortDateFormat;
    std::optional<char> timeSeparator;
    std::optional<char> decimalSeparator;

    void ApplyOverrides(RegionalSettings& settings) const;
};

// Raises UsageError for a separator that is not one character of the code page.
LocaleChoice ReadLocaleChoice(const ParsedOptions& options);

} // namespace hohmodar::cli
