#include "anecdotes/sql_export.h"

#include <string_view>

#include "anecdotes/numbered_values.h"
#include "anecdotes/source_lines.h"
#include "anecdotes/whole_file.h"

namespace hohmodar {
namespace {

constexpr std::size_t kStatementCount = 15694; // the numbers 0 ... 15693
constexpr std::string_view kStatementStart = "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '";
constexpr std::string_view kStatementEnd = "');\r\n";

} // namespace

void ExportSql(ReportView& view, const std::filesystem::path& dataFolder, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress)
{
    const UpdateBatch batch(view);
    view.MakeVisible();
    view.Clear();

    const std::string source = ReadWholeFile(dataFolder / "anecs2.dat");
    const std::vector<std::string_view> values = FirstValuesByNumber(SplitSourceLines(source), kStatementCount);

    // Every statement is held until the last number is done: nothing reaches the disk before.
    std::string statements;
    statements.reserve(source.size() + source.size() / 4 +
                       kStatementCount * (kStatementStart.size() + kStatementEnd.size()));
    for (std::size_t n = 0; n < kStatementCount; ++n) {
        statements += kStatementStart;
        statements += ToSqlText(values[n]);
        statements += kStatementEnd;
        if (progress)
            progress(static_cast<int>(n));
    }
    WriteFileAtomically(statementFile, statements);
}

} // namespace hohmodar
