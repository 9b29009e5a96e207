#include "app/program_context.h"

#include <QCoreApplication>
#include <QLocale>

#include "anecdotes/sql_export.h"
#include "app/anecdotes_setting.h"
#include "app/locale_adapter.h"
#include "build_settings.h"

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
    const std::string statementFile = build::kStatementFile;
    context.statementFile = statementFile.empty() ? DefaultStatementFile() : std::filesystem::path(statementFile);
    context.regionalSettings = RegionalSettingsFromLocale(QLocale::system());
    return context;
}

} // namespace hohmodar
