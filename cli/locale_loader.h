#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "core/regional_settings.h"

namespace hohmodar::cli {

// The regional settings of the named locale (a QLocale name such as ru_RU), or of the system's, read
// through the locale module beside the executable or in its installed place.
RegionalSettings LoadRegionalSettings(const std::filesystem::path& executableFolder,
                                      const std::optional<std::string>& localeName);

} // namespace hohmodar::cli
