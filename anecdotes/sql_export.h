#pragma once
#include <filesystem>
#include <functional>

#include "core/report_view.h"

namespace hohmodar {

// The statement file's place: the build's setting, or $HOME/temp/sql/anec.sql when the build names none.
std::filesystem::path DefaultStatementFile();

// Turns "anecs2.dat" in dataFolder into the statement file; progress hears each number as it is done.
void ExportSql(ReportView& view, const std::filesystem::path& dataFolder, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress);

} // namespace hohmodar
