/*
 * Picks the statement file: the build's path when it is set, otherwise a path under home, or empty
 * when there is no home.
 */
#include "anecdotes/sql_export.h"
#include "build_settings.h"

namespace hohmodar {

std::filesystem::path DefaultStatementFile(const std::filesystem::path& home)
{
    // A nonempty build setting wins even when home is empty.
    if (*build::kStatementFile != '\0')
        return build::kStatementFile;
    if (home.empty())
        return {};
    return home / "temp" / "sql" / "anec.sql";
}

} // namespace hohmodar
