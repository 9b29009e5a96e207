#include "core/program_places.h"

#include <cerrno>
#include <unordered_set>

#include <unistd.h>

#include "build_settings.h"

namespace hohmodar {
namespace {

constexpr const char* kProgramFolder = "hohmodar";

// Folders in order, each once; a long $XDG_DATA_DIRS must cost no more than its length.
class FolderList {
public:
    void AddOnce(const std::filesystem::path& folder)
    {
        std::filesystem::path normal = folder.lexically_normal();
        if (!normal.has_filename() && normal.has_parent_path())
            normal = normal.parent_path();
        if (seen_.insert(normal.native()).second)
            folders_.push_back(std::move(normal));
    }
    std::vector<std::filesystem::path> Take() { return std::move(folders_); }

private:
    std::vector<std::filesystem::path> folders_;
    std::unordered_set<std::filesystem::path::string_type> seen_;
};

bool Writable(const std::filesystem::path& path, int mode)
{
    return access(path.c_str(), mode) == 0;
}

} // namespace

FileLookup ProgramDataFiles(const std::filesystem::path& executableFolder, const UserFolders& user)
{
    FolderList folders;
    if (!user.dataHome.empty())
        folders.AddOnce(user.dataHome / kProgramFolder);
    folders.AddOnce(executableFolder);
    folders.AddOnce(executableFolder / build::kBinToData);
    for (const std::filesystem::path& dir : user.dataDirs)
        folders.AddOnce(dir / kProgramFolder);
    return FileLookup(folders.Take(), executableFolder);
}

FileLookup ProgramModules(const std::filesystem::path& executableFolder)
{
    FolderList folders;
    folders.AddOnce(executableFolder);
    folders.AddOnce(executableFolder / build::kBinToModules);
    return FileLookup(folders.Take(), executableFolder);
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
