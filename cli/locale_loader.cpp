/*
 * Loads the locale module from the program's module folder, finds its entry by name and asks it
 * for the regional settings of the named locale, or of none when no name is given. A failure to
 * load the module or find the entry is raised as runtime_error with the dynamic loader's reason,
 * and a failure the entry reports is raised with the text it wrote.
 */
#include "cli/locale_loader.h"

#include <stdexcept>

#include <dlfcn.h>

#include "cli/locale_module.h"
#include "core/narrow_text.h"
#include "core/program_places.h"

namespace hohmodar::cli {

RegionalSettings LoadRegionalSettings(const std::filesystem::path& executableFolder,
                                      const std::optional<std::string>& localeName)
{
    const std::filesystem::path file = ProgramModules(executableFolder).PathOf(kLocaleModuleFile);
    // Never closed: Qt does not expect to be unloaded before the process ends.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // dlerror gives the loader's own reason, such as a missing file or an unresolved symbol.
    if (!module)
        throw std::runtime_error(std::string("Cannot load the locale module: ") + dlerror());
    const auto entry = reinterpret_cast<LocaleModuleEntry>(dlsym(module, kLocaleModuleEntry));
    if (!entry)
        throw std::runtime_error(std::string("Cannot load the locale module: ") + dlerror());
    RegionalSettings settings;
    std::string error;
    // A missing name goes as a null pointer, and the selected code page goes along because the
    // module keeps its own copy of the core.
    if (!entry(localeName ? localeName->c_str() : nullptr, SelectedCodePage(), &settings, &error))
        throw std::runtime_error(error);
    return settings;
}

} // namespace hohmodar::cli
