/*
 * Builds the ordered search folders for data packs and modules, and chooses where the settings
 * file lives. FolderList normalises each folder and drops any that was already added; a hash set
 * keeps the cost of each addition close to its length. FileLookup receives the finished list
 * together with the executable folder.
 */
#include "core/program_places.h"

#include <unordered_set>

#include "build_settings.h"
#include "core/write_access.h"

namespace hohmodar {
namespace {

// Folders in order, each once; a long $XDG_DATA_DIRS must cost no more than its length.
class FolderList {
public:
    void AddOnce(const std::filesystem::path& folder)
    {
        // A trailing separator survives lexically_normal as an empty filename, so a/b/ and a/b
        // both become a/b before the duplicate test.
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

} // namespace

FileLookup ProgramDataFiles(const std::filesystem::path& executableFolder, const UserFolders& user)
{
    FolderList folders;
    // An empty data home adds nothing, rather than a relative hohmodar folder.
    if (!user.dataHome.empty())
        folders.AddOnce(user.dataHome / ProgramFolderName());
    folders.AddOnce(executableFolder);
    folders.AddOnce(executableFolder / build::kBinToData);
    for (const std::filesystem::path& dir : user.dataDirs)
        folders.AddOnce(dir / ProgramFolderName());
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
    // Both tests must pass: the file may be replaced, and a new file can be created in its folder.
    if (MayReplace(besideProgram) && MayCreateIn(besideProgram.parent_path()))
        return besideProgram;
    // Without a config home, the path beside the program is returned all the same.
    if (user.configHome.empty())
        return besideProgram;
    return user.configHome / ProgramFolderName() / "hohmodar.ini";
}

} // namespace hohmodar
