#pragma once
#include <filesystem>

#include "core/file_lookup.h"
#include "core/user_folders.h"

namespace hohmodar {

// The places of an installed program's files follow from its executable's folder and the layout the
// build installs (bin/, lib/hohmodar/, share/hohmodar/), so an installed tree works under any prefix;
// in the build tree everything lies beside the executables, which is why that folder comes first.

// The data packs: $XDG_DATA_HOME/hohmodar (the user's own collection), the executable's folder, the
// installed data folder, then each <dir>/hohmodar of $XDG_DATA_DIRS; a folder named twice is searched
// once. A pack found nowhere is named by its place in the executable's folder.
FileLookup ProgramDataFiles(const std::filesystem::path& executableFolder, const UserFolders& user);

// The program's loadable modules: beside the executable, then in the installed module folder.
FileLookup ProgramModules(const std::filesystem::path& executableFolder);

// The settings file of programFile: its full path with ".ini" appended where the program can write it
// there (the folder is writable, and the file is missing or writable: it is replaced through a file
// written beside it), else $XDG_CONFIG_HOME/hohmodar/hohmodar.ini, whose folder the save makes.
std::filesystem::path ProgramSettingsFile(const std::filesystem::path& programFile, const UserFolders& user);

} // namespace hohmodar
