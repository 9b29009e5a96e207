#include "anecdotes/sql_export.h"

#include <cstring>
#include <string_view>

#include "anecdotes/atomic_file.h"
#include "anecdotes/numbered_values.h"
#include "anecdotes/source_lines.h"
#include "anecdotes/sql_text.h"
#include "anecdotes/whole_file.h"

namespace hohmodar {
namespace {

constexpr std::size_t kStatementCount = 15694; // the numbers 0 ... 15693
constexpr std::string_view kStatementStart = "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '";
constexpr std::string_view kStatementEnd = "');\r\n";

// Statements go to the temporary file in pieces of about this size, so the export needs no buffer
// of the whole statement file; the statement file itself only changes at the final rename.
constexpr std::size_t kPiece = 1 << 20;

void AppendStatement(std::string& piece, std::string_view value)
{
    const std::size_t start = piece.size();
    const std::size_t size = kStatementStart.size() + SqlTextSize(value) + kStatementEnd.size();
    piece.resize(start + size + kSqlTextSlack);
    char* at = piece.data() + start;
    std::memcpy(at, kStatementStart.data(), kStatementStart.size());
    at = WriteSqlText(at + kStatementStart.size(), value);
    std::memcpy(at, kStatementEnd.data(), kStatementEnd.size());
    piece.resize(start + size);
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

    AtomicFile file(statementFile);
    std::string piece;
    piece.reserve(2 * kPiece);
    for (std::size_t n = 0; n < kStatementCount; ++n) {
        AppendStatement(piece, values[n]);
        if (progress)
            progress(static_cast<int>(n));
        if (piece.size() >= kPiece) {
            file.Write(piece);
            piece.clear();
        }
    }
    file.Write(piece);
    file.Commit();
}

} // namespace hohmodar
