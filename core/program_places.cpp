#include "core/program_places.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

#include "build_settings.h"

namespace hohmodar {
namespace {

constexpr const char* kProgramFolder = "hohmodar";

void AddOnce(std::vector<std::filesystem::path>& folders, const std::filesystem::path& folder)
{
    std::filesystem::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_parent_path())
        normal = normal.parent_path();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end())
        folders.push_back(std::move(normal));
}

bool Writable(const std::filesystem::path& path, int mode)
{
    return access(path.c_str(), mode) == 0;
}

} // namespace

FileLookup ProgramDataFiles(const std::filesystem::path& executableFolder, const UserFolders& user)
{
    std::vector<std::filesystem::path> folders;
    if (!user.dataHome.empty())
        AddOnce(folders, user.dataHome / kProgramFolder);
    AddOnce(folders, executableFolder);
    AddOnce(folders, executableFolder / build::kBinToData);
    for (const std::filesystem::path& dir : user.dataDirs)
        AddOnce(folders, dir / kProgramFolder);
    return FileLookup(std::move(folders), executableFolder);
}

FileLookup ProgramModules(const std::filesystem::path& executableFolder)
{
    std::vector<std::filesystem::path> folders;
    AddOnce(folders, executableFolder);
    AddOnce(folders, executableFolder / build::kBinToModules);
    return FileLookup(std::move(folders), executableFolder);
}

std::filesystem::path ProgramSettingsFile(const std::filesystem::path& programFile, const UserFolders& user)
{
    std::filesystem::path besideProgram = programFile;
    besideProgram += ".ini";
    const bool fileWritable = Writable(besideProgram, W_OK) || errno == ENOENT;
    if (fileWritable && Writable(besideProgram.parent_path(), W_OK | X_OK))
        return besideProgram;
    if (user.configHome.empty())
        return besideProgram;
    return user.configHome / kProgramFolder / "hohmodar.ini";
}

} // namespace hohmodar
