#pragma once
#include <string>

#include "core/regional_settings.h"

namespace hohmodar::cli {

// Qt is loaded only with this module, by the commands that need a locale: a start that links Qt
// costs several times a whole run of a command without one.
inline constexpr const char* kLocaleModuleFile = "hohmodar-cli-locale.so";
inline constexpr const char* kLocaleModuleEntry = "HohmodarCliRegionalSettings";

// The module keeps its own copy of the core, so the caller names its code page. A null localeName
// means the system's locale. On failure the entry returns false and says why in error.
using LocaleModuleEntry = bool (*)(const char* localeName, unsigned codePage, RegionalSettings* settings,
                                   std::string* error);

} // namespace hohmodar::cli
