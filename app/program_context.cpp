/*
 * Fills a ProgramContext for the running program from the executable's folder and path, the user's
 * folders found in the process environment, and the window's regional settings. The other fields
 * keep their defaults.
 */
#include "app/program_context.h"

#include <QCoreApplication>

#include "anecdotes/sql_export.h"
#include "anecdotes/anecdotes_setting.h"
#include "app/locale_adapter.h"
#include "core/program_places.h"

namespace hohmodar {
namespace {

std::filesystem::path ToPath(const QString& path)
{
    // The path is built from UTF-16 text, so it does not depend on the narrow code page.
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

ProgramContext ApplicationContext()
{
    ProgramContext context;
    const UserFolders user = UserFoldersFrom(ProcessEnvironment);
    context.dataFiles = ProgramDataFiles(ToPath(QCoreApplication::applicationDirPath()), user);
    context.settingsFile = ProgramSettingsFile(ToPath(QCoreApplication::applicationFilePath()), user);
    context.statementFile = DefaultStatementFile(user.home);
    context.regionalSettings = WindowRegionalSettings(ProcessEnvironment);
    return context;
}

} // namespace hohmodar
