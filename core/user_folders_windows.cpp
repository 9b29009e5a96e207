/*
 * Works out the user's folders on Windows from USERPROFILE, LOCALAPPDATA and APPDATA, each falling
 * back to its known folder. dataDirs stays empty.
 */
#include "core/user_folders.h"

#include <optional>

#include <windows.h>
#include <shlobj.h>
#include <knownfolders.h>

#include "core/path_text.h"

namespace hohmodar {
namespace {

std::optional<std::filesystem::path> AbsolutePath(const char* text)
{
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    // The variable's value is taken as UTF-8 text.
    std::filesystem::path path = PathFromUtf8(text);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

std::filesystem::path KnownFolder(const KNOWNFOLDERID& id)
{
    wchar_t* path = nullptr;
    std::filesystem::path folder;
    if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK && path != nullptr)
        folder = path;
    // Freed on every path, whether the call succeeded or not.
    CoTaskMemFree(path);
    // A failed call leaves folder empty, which is not absolute, so it also gives an empty path.
    return folder.is_absolute() ? folder : std::filesystem::path();
}

// The variable's folder where it names an absolute one, else the system's known folder.
std::filesystem::path UserFolder(const EnvironmentLookup& environment, const char* variable, const KNOWNFOLDERID& id)
{
    if (const auto set = AbsolutePath(environment(variable)))
        return *set;
    return KnownFolder(id);
}

} // namespace

const char* ProgramFolderName()
{
    return "Hohmodar";
}

UserFolders UserFoldersFrom(const EnvironmentLookup& environment)
{
    UserFolders folders;
    // Each of the three folders is found on its own, so a missing profile does not empty the other
    // two.
    folders.home = UserFolder(environment, "USERPROFILE", FOLDERID_Profile);
    folders.dataHome = UserFolder(environment, "LOCALAPPDATA", FOLDERID_LocalAppData);
    folders.configHome = UserFolder(environment, "APPDATA", FOLDERID_RoamingAppData);
    return folders;
}

} // namespace hohmodar
