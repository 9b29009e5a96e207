/*
 * Builds the program's real ProgramContext: data files found beside the executable and in the
 * user's folders, the settings and statement file paths, and the system's regional settings; the
 * other members keep their defaults.
 */
#include "win32/program_context.h"

#include "anecdotes/sql_export.h"
#include "core/environment.h"
#include "core/executable_path.h"
#include "core/locale_info.h"
#include "core/program_places.h"

namespace hohmodar::win32 {

ProgramContext ApplicationContext()
{
    ProgramContext context;
    const UserFolders user = UserFoldersFrom(ProcessEnvironment);
    const std::filesystem::path executable = ExecutablePath(nullptr);
    context.dataFiles = ProgramDataFiles(executable.parent_path(), user);
    context.settingsFile = ProgramSettingsFile(executable, user);
    context.statementFile = DefaultStatementFile(user.home);
    context.regionalSettings = SystemRegionalSettings(std::nullopt);
    return context;
}

} // namespace hohmodar::win32
