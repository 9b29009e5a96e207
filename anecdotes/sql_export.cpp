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

// A buffer of statements on their way to the file. Each statement is written where the room for its
// longest possible form starts (every byte six, a line mark's tag), so nothing is measured twice.
class Statements {
public:
    explicit Statements(AtomicFile& file) : file_(file), buffer_(kPiece, '\0') {}

    void Add(std::string_view value)
    {
        const std::size_t room = kStatementStart.size() + 6 * value.size() + kStatementEnd.size() + kSqlTextSlack;
        if (used_ + room > buffer_.size()) {
            Flush();
            if (room > buffer_.size())
                buffer_.resize(room);
        }
        char* at = buffer_.data() + used_;
        std::memcpy(at, kStatementStart.data(), kStatementStart.size());
        at = WriteSqlText(at + kStatementStart.size(), value);
        std::memcpy(at, kStatementEnd.data(), kStatementEnd.size());
        used_ = static_cast<std::size_t>(at + kStatementEnd.size() - buffer_.data());
    }

    void Flush()
    {
        file_.Write(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

private:
    AtomicFile& file_;
    std::string buffer_;
    std::size_t used_ = 0;
};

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
    Statements statements(file);
    for (std::size_t n = 0; n < kStatementCount; ++n) {
        statements.Add(values[n]);
        if (progress)
            progress(static_cast<int>(n));
    }
    statements.Flush();
    file.Commit();
}

} // namespace hohmodar
