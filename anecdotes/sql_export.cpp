#include "anecdotes/sql_export.h"

#include <cstring>
#include <string_view>

#include "anecdotes/numbered_values.h"
#include "anecdotes/source_lines.h"
#include "anecdotes/sql_text.h"
#include "anecdotes/whole_file.h"

namespace hohmodar {
namespace {

constexpr std::size_t kStatementCount = 15694; // the numbers 0 ... 15693
constexpr std::string_view kStatementStart = "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '";
constexpr std::string_view kStatementEnd = "');\r\n";

char* Put(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

void ExportSql(ReportView& view, const std::filesystem::path& dataFolder, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress)
{
    const UpdateBatch batch(view);
    view.MakeVisible();
    view.Clear();

    const std::string source = ReadWholeFile(dataFolder / "anecs2.dat");
    const std::vector<std::string_view> values = FirstValuesByNumber(SplitSourceLines(source), kStatementCount);

    // Every statement is held until the last number is done: nothing reaches the disk before. The
    // size is known beforehand, so the statements are written into one buffer of that size.
    std::size_t size = 0;
    for (const std::string_view value : values)
        size += kStatementStart.size() + SqlTextSize(value) + kStatementEnd.size();
    std::string statements(size + kSqlTextSlack, '\0');
    char* at = statements.data();
    for (std::size_t n = 0; n < kStatementCount; ++n) {
        at = Put(WriteSqlText(Put(at, kStatementStart), values[n]), kStatementEnd);
        if (progress)
            progress(static_cast<int>(n));
    }
    statements.resize(size);
    WriteFileAtomically(statementFile, statements);
}

} // namespace hohmodar
