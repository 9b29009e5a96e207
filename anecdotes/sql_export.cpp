#include "anecdotes/sql_export.h"

#include <string>
#include <string_view>
#include <vector>

#include "anecdotes/numbered_values.h"
#include "anecdotes/source_lines.h"
#include "anecdotes/sql_text.h"
#include "core/atomic_file.h"
#include "core/exceptions.h"
#include "core/whole_file.h"

namespace hohmodar {
namespace {

constexpr std::size_t kStatementCount = 15694; // the numbers 0 ... 15693

// Statements go to the temporary file in pieces of about this size, so the export needs no buffer
// of the whole statement file; the statement file itself only changes at the final rename.
constexpr std::size_t kPiece = 1 << 20;

} // namespace

void ExportSql(ReportView& view, const FileLookup& dataFiles, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress, SetNames setNames)
{
    const UpdateBatch batch(view);
    view.MakeVisible();
    view.Clear();
    // Not the folder the program happens to run in: that may be anyone's.
    if (statementFile.empty())
        throw EFCreateError("Cannot create file \"$HOME/temp/sql/anec.sql\". Neither HOME nor the password "
                            "database names a home folder");

    const FileBytes source = ReadWholeFile(dataFiles.PathOf(kExportSourceFile));
    const std::vector<std::string_view> values = FirstValuesByNumber(SplitSourceLines(source.View()), kStatementCount);

    AtomicFile file(statementFile);
    std::string statements;
    statements.reserve(kPiece);
    if (setNames == SetNames::yes)
        statements += kSetNamesLine;
    for (std::size_t n = 0; n < kStatementCount; ++n) {
        statements += SqlStatement(values[n]);
        if (statements.size() >= kPiece) {
            file.Write(statements);
            statements.clear();
        }
        if (progress)
            progress(static_cast<int>(n));
    }
    file.Write(statements);
    file.Commit();
}

} // namespace hohmodar
