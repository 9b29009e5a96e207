#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "core/environment.h"
#include "core/regional_settings.h"

namespace hohmodar::cli {

// The regional settings the day report follows: those of the locale named by --locale (a name no
// locale data knows is a usage error); else those of the locale for dates in the environment; else,
// where that names none, C or POSIX, or one unknown here, Russian settings. A locale's data is read
// through the locale module beside the executable. On Windows the system's own data: --locale's,
// else the user's default locale's.
RegionalSettings RegionalSettingsFor(const std::filesystem::path& executableFolder,
                                     const std::optional<std::string>& localeOption,
                                     const EnvironmentLookup& environment);

} // namespace hohmodar::cli
