#include "anecdotes/sql_export.h"
#include "build_settings.h"
#include "core/user_folders.h"

namespace hohmodar {

// In the user's own home, from $HOME or the password database: a folder no other user may write to.
std::filesystem::path DefaultStatementFile()
{
    if (*build::kStatementFile != '\0')
        return build::kStatementFile;
    return UserFoldersFrom(ProcessEnvironment).home / "temp" / "sql" / "anec.sql";
}

} // namespace hohmodar
