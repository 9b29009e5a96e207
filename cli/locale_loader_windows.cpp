#include "cli/locale_loader.h"

#include "cli/usage_error.h"
#include "core/locale_info.h"

// Windows keeps every locale's data itself, and no module is loaded. Without --locale the settings are
// the user's default locale's, as the window's are; the POSIX variables LC_ALL, LC_TIME and LANG play no
// part there.
namespace hohmodar::cli {

RegionalSettings RegionalSettingsFor(const std::filesystem::path&, const std::optional<std::string>& localeOption,
                                     const EnvironmentLookup&)
{
    if (localeOption && !SystemKnowsLocale(*localeOption))
        throw UsageError("--locale: no locale \"" + *localeOption + "\" is known");
    return SystemRegionalSettings(localeOption);
}

} // namespace hohmodar::cli
