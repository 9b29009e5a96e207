/*
 * Works out the user's folders on POSIX systems. The home comes from HOME or the password
 * database, and the two user folders come from their XDG variables or fixed places under that
 * home. The data folders come from XDG_DATA_DIRS alone. Every path taken from outside passes
 * AbsolutePath first.
 */
#include "core/user_folders.h"

#include <optional>
#include <string_view>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace hohmodar {
namespace {

std::optional<std::filesystem::path> AbsolutePath(const char* text)
{
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    std::filesystem::path path(text);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

std::filesystem::path PasswordDatabaseHome()
{
    // sysconf gives -1 where the system sets no bound, and a buffer of 16384 bytes is used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A zero return with found null means the user has no entry, which gives an empty home just as
    // an error does.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr)
        return {};
    return AbsolutePath(found->pw_dir).value_or(std::filesystem::path());
}

std::filesystem::path UserFolder(const EnvironmentLookup& environment, const char* variable,
                                 const std::filesystem::path& home, const char* underHome)
{
    if (const auto set = AbsolutePath(environment(variable)))
        return *set;
    // Without a variable and without a home the folder stays empty rather than becoming relative.
    return home.empty() ? std::filesystem::path() : home / underHome;
}

std::vector<std::filesystem::path> DataDirs(const char* text)
{
    std::vector<std::filesystem::path> dirs;
    std::string_view rest = text != nullptr ? text : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string entry(rest.substr(0, colon));
        // Empty and relative entries are dropped: "/opt/share::share:/usr/share" keeps /opt/share
        // and /usr/share.
        if (const auto dir = AbsolutePath(entry.c_str()))
            dirs.push_back(*dir);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // This also covers an unset variable and one whose entries were all dropped.
    if (dirs.empty())
        dirs = {"/usr/local/share/", "/usr/share/"};
    return dirs;
}

} // namespace

const char* ProgramFolderName()
{
    return "hohmodar";
}

UserFolders UserFoldersFrom(const EnvironmentLookup& environment)
{
    std::filesystem::path home = AbsolutePath(environment("HOME")).value_or(std::filesystem::path());
    if (home.empty())
        home = PasswordDatabaseHome();
    UserFolders folders;
    folders.home = home;
    folders.dataHome = UserFolder(environment, "XDG_DATA_HOME", home, ".local/share");
    folders.configHome = UserFolder(environment, "XDG_CONFIG_HOME", home, ".config");
    folders.dataDirs = DataDirs(environment("XDG_DATA_DIRS"));
    return folders;
}

} // namespace hohmodar
