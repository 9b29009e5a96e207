#pragma once
#include <QLocale>

#include <optional>
#include <string>

#include "core/environment.h"
#include "core/regional_settings.h"

namespace hohmodar {

// The regional settings of a Qt locale, as narrow text in the selected code page: the date separator
// and short date format, the time separator, the decimal separator, the full weekday names and the
// stand-alone (nominative) month names.
RegionalSettings RegionalSettingsFromLocale(const QLocale& locale);

// The settings of the named locale (such as "ru_RU" or "de_DE.UTF-8"), or nothing for a name that
// Qt's locale data does not know.
std::optional<RegionalSettings> RegionalSettingsOfNamedLocale(const std::string& name);

// The settings the window follows: those of the environment's locale for dates, or, where it names
// none or one unknown here, Russian settings (core/regional_settings.h).
RegionalSettings WindowRegionalSettings(const EnvironmentLookup& environment);

} // namespace hohmodar
