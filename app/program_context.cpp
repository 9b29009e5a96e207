#include "app/program_context.h"

#include <QCoreApplication>

#include "anecdotes/sql_export.h"
#include "anecdotes/anecdotes_setting.h"
#include "app/locale_adapter.h"

namespace hohmodar {
namespace {

std::filesystem::path ToPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

ProgramContext ApplicationContext()
{
    ProgramContext context;
    context.dataFolder = ToPath(QCoreApplication::applicationDirPath());
    context.settingsFile = SettingsFileOf(ToPath(QCoreApplication::applicationFilePath()));
    context.statementFile = DefaultStatementFile();
    context.regionalSettings = WindowRegionalSettings(ProcessEnvironment);
    return context;
}

} // namespace hohmodar
