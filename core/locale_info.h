#pragma once
// Windows only: the system keeps every locale's regional data itself. On POSIX systems the locale
// adapter, on Qt, fills the settings instead.
#include <optional>
#include <string>

#include "core/regional_settings.h"

namespace hohmodar {

// Whether the system knows the locale of that name, written as POSIX systems write it (ru_RU.UTF-8)
// or as Windows does (ru-RU); C and POSIX name the invariant locale.
bool SystemKnowsLocale(const std::string& name);

// The regional settings of the named locale, or of the user's default locale without a name, from
// GetLocaleInfoEx; what the system leaves empty comes from the Russian settings.
RegionalSettings SystemRegionalSettings(const std::optional<std::string>& name);

} // namespace hohmodar
