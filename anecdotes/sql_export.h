#pragma once
#include <filesystem>
#include <functional>

#include "core/file_lookup.h"
#include "core/report_view.h"

namespace hohmodar {

// The statement file's place: the build's setting, or home/temp/sql/anec.sql when the build names none.
// The user's home is a folder no other user may write to; without one (an empty home) there is no place,
// and the path is empty.
std::filesystem::path DefaultStatementFile(const std::filesystem::path& home);

// The export source's file name.
inline constexpr const char* kExportSourceFile = "anecs2.dat";

// The statement file is Windows-1251 and must be read so: a client that reads it in a multi-byte set such as
// GBK takes a Cyrillic letter and the backslash after it as one character, and the text's closing quote is
// escaped. A web database's import takes the statements alone; whoever loads the file by hand may ask for
// this line first.
inline constexpr const char* kSetNamesLine = "SET NAMES cp1251;\r\n";
enum class SetNames { no, yes };

// Turns the export source that dataFiles finds into the statement file; progress hears each number as it
// is done. An empty statementFile, a user without a home, is the file error of the default place.
void ExportSql(ReportView& view, const FileLookup& dataFiles, const std::filesystem::path& statementFile,
               const std::function<void(int)>& progress, SetNames setNames = SetNames::no);

} // namespace hohmodar
