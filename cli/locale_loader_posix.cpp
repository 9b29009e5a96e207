/*
 * Chooses the regional settings for POSIX: those of the --locale name, else those of the
 * environment's date locale, else Russian defaults. Each named lookup loads the locale module and
 * calls its entry, which sorts the name into found, unknown or failed. Only a failure becomes a
 * runtime_error; an unknown name comes back empty so the caller can decide what it means.
 */
#include "cli/locale_loader.h"

#include <stdexcept>

#include <dlfcn.h>

#include "cli/locale_module.h"
#include "cli/usage_error.h"
#include "core/narrow_text.h"
#include "core/program_places.h"

namespace hohmodar::cli {
namespace {

// The settings of a named locale, or nothing when its data does not know the name.
std::optional<RegionalSettings> LoadRegionalSettings(const std::filesystem::path& executableFolder,
                                                     const std::string& localeName)
{
    // Each lookup calls dlopen again; for a library already loaded it returns the same handle.
    const std::filesystem::path file = ProgramModules(executableFolder).PathOf(kLocaleModuleFile);
    // Never closed: Qt does not expect to be unloaded before the process ends.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        throw std::runtime_error(std::string("Cannot load the locale module: ") + dlerror());
    const auto entry = reinterpret_cast<LocaleModuleEntry>(dlsym(module, kLocaleModuleEntry));
    if (!entry)
        throw std::runtime_error(std::string("Cannot load the locale module: ") + dlerror());
    RegionalSettings settings;
    std::string error;
    // The selected code page is passed because the module holds its own copy of the core and would
    // not otherwise know it.
    switch (entry(localeName.c_str(), SelectedCodePage(), &settings, &error)) {
    case LocaleLookup::Found:
        return settings;
    case LocaleLookup::Unknown:
        return std::nullopt;
    // Failed leaves the switch and reaches the throw below with the reason the module wrote into
    // error.
    case LocaleLookup::Failed:
        break;
    }
    throw std::runtime_error(error);
}

} // namespace

RegionalSettings RegionalSettingsFor(const std::filesystem::path& executableFolder,
                                     const std::optional<std::string>& localeOption,
                                     const EnvironmentLookup& environment)
{
    // An explicit --locale never falls back: a name the module does not know is a usage error
    // rather than Russian settings.
    if (localeOption) {
        if (auto settings = LoadRegionalSettings(executableFolder, *localeOption))
            return *settings;
        throw UsageError("--locale: no locale \"" + *localeOption + "\" is known");
    }
    // No date locale in the environment, or one the module does not know, falls through to the
    // Russian settings instead of an error.
    if (const auto name = DateLocaleName(environment))
        if (auto settings = LoadRegionalSettings(executableFolder, *name))
            return *settings;
    return RussianRegionalSettings();
}

} // namespace hohmodar::cli
