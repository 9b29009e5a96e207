/*
 * Writes the SQL statements of the anecdote collection to a statement file. The file is -o, or by
 * default one derived from the home folder. All options are read before the export starts. The
 * export runs inside a report view, so a failure is shown in the chosen output format.
 */
#include <array>

#include "anecdotes/sql_export.h"
#include "cli/common_options.h"
#include "cli/report_output.h"
#include "cli/subcommands.h"
#include "core/user_folders.h"
#include "core/path_text.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    kDataOption,
    OptionSpec{"-o", "-o", "FILE", "the statement file to write (default: the build's statement file)"},
    OptionSpec{"--set-names", "", "",
               "begin the file with \"SET NAMES cp1251;\"; the file is Windows-1251 and must be loaded on a cp1251 "
               "connection (mariadb --default-character-set=cp1251)"},
    kColorOption,
};

// -o wins. Without it, the home folder comes from the command's environment lookup rather than
// from the process directly.
std::filesystem::path StatementFile(const ParsedOptions& options, const CommandContext& context)
{
    if (const auto file = options.Value("-o"))
        return PathFromUtf8(*file);
    return DefaultStatementFile(UserFoldersFrom(context.environment).home);
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const FileLookup dataFiles = DataFiles(options, context);
    const std::filesystem::path target = StatementFile(options, context);
    const OutputFormat format = ChooseOutput(options, context);
    const SetNames setNames = options.Has("--set-names") ? SetNames::yes : SetNames::no;
    // The export leaves the view empty, so only a failure has anything to show.
    return RunIntoView(context, format,
                       [&](ReportView& view) { ExportSql(view, dataFiles, target, [](int) {}, setNames); });
}

} // namespace

const Command kExportSqlCommand{"export-sql", "the SQL statements of anecs2.dat", kOptions, Run};

} // namespace hohmodar::cli
