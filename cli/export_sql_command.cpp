#include <array>

#include "anecdotes/sql_export.h"
#include "cli/common_options.h"
#include "cli/report_output.h"
#include "cli/subcommands.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    kDataOption,
    OptionSpec{"-o", "-o", "FILE", "the statement file to write (default: the build's statement file)"},
    kColorOption,
};

std::filesystem::path StatementFile(const ParsedOptions& options)
{
    if (const auto file = options.Value("-o"))
        return std::filesystem::path(*file);
    return DefaultStatementFile();
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const std::filesystem::path folder = DataFolder(options, context);
    const std::filesystem::path target = StatementFile(options);
    const OutputFormat format = ChooseOutput(options, context);
    // The export leaves the view empty, so only a failure has anything to show.
    return RunIntoView(context, format,
                       [&](ReportView& view) { ExportSql(view, folder, target, [](int) {}); });
}

} // namespace

const Command kExportSqlCommand{"export-sql", "the SQL statements of anecs2.dat", kOptions, Run};

} // namespace hohmodar::cli
