/*
 * Exports the entry the command line finds by name in the locale module: it sets the caller's code
 * page in the module's own core, looks up the named locale, and reports Found with the settings
 * filled in, Unknown, or Failed with the exception's text.
 */
#include "cli/locale_module.h"

#include <exception>

#include "app/locale_adapter.h"
#include "core/narrow_text.h"

// The catch keeps std::exception from crossing the module boundary; any other exception meets
// noexcept and ends the process.
extern "C" __attribute__((visibility("default"))) hohmodar::cli::LocaleLookup HohmodarCliRegionalSettings(
    const char* localeName, unsigned codePage, hohmodar::RegionalSettings* settings, std::string* error) noexcept
{
    using hohmodar::cli::LocaleLookup;
    try {
        // Runs before the lookup so that the text of the settings follows the caller's code page.
        hohmodar::SelectCodePage(codePage);
        const auto found = hohmodar::RegionalSettingsOfNamedLocale(localeName);
        if (!found)
            return LocaleLookup::Unknown;
        *settings = *found;
        return LocaleLookup::Found;
    } catch (const std::exception& e) {
        *error = e.what();
        return LocaleLookup::Failed;
    }
}
