#pragma once
#include <filesystem>
#include <functional>

#include "core/file_lookup.h"
#include "core/report_view.h"

namespace hohmodar {

// The statement file's place: the build's setting, or home/temp/sql/anec.sql when the build names none.
// The user's home is a folder no other user may write to.
std::filesystem::path DefaultStatementFile(const std::filesystem::path& home);

// The export source's file name.
inline constexpr const char* kExportSourceFile = "anecs2.dat";

// Turns the export source that dataFiles finds into the statement file; progress hears each number as it
// is done.
void ExportSql(ReportView& view, const FileLookup& dataFiles, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress);

} // namespace hohmodar
