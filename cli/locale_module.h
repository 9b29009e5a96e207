#pragma once
#include <string>

#include "core/regional_settings.h"

namespace hohmodar::cli {

// Qt is loaded only with this module, by the commands that need a locale's data: a start that links
// Qt costs several times a whole run of a command without one.
inline constexpr const char* kLocaleModuleFile = "hohmodar-cli-locale.so";
inline constexpr const char* kLocaleModuleEntry = "HohmodarCliRegionalSettings";

enum class LocaleLookup : int { Found, Unknown, Failed };

// Fills settings from the named locale: Unknown for a name Qt's locale data does not know, Failed
// with the reason in error. The module keeps its own copy of the core, so the caller names its code
// page.
using LocaleModuleEntry = LocaleLookup (*)(const char* localeName, unsigned codePage, RegionalSettings* settings,
                                           std::string* error);

} // namespace hohmodar::cli
