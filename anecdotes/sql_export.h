#pragma once
#include <filesystem>
#include <functional>

#include "core/file_lookup.h"
#include "core/report_view.h"

namespace hohmodar {

// The statement file's place: the build's setting, or $HOME/temp/sql/anec.sql when the build names none.
std::filesystem::path DefaultStatementFile();

// The export source's file name.
inline constexpr const char* kExportSourceFile = "anecs2.dat";

// Turns the export source that dataFiles finds into the statement file; progress hears each number as it
// is done.
void ExportSql(ReportView& view, const FileLookup& dataFiles, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress);

} // namespace hohmodar
