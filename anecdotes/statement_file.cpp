#include <cstdlib>
#include <string>

#include <pwd.h>
#include <unistd.h>

#include "anecdotes/sql_export.h"
#include "build_settings.h"

namespace hohmodar {
namespace {

// Without HOME the account's home from the password database, so the file never lands in
// whatever folder the program was started from.
std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr)
        return account->pw_dir;
    return {};
}

} // namespace

std::filesystem::path DefaultStatementFile()
{
    if (*build::kStatementFile != '\0')
        return build::kStatementFile;
    return HomeFolder() / "temp" / "sql" / "anec.sql";
}

} // namespace hohmodar
