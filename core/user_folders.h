#pragma once
#include <filesystem>
#include <vector>

#include "core/environment.h"

namespace hohmodar {

// The user's own folders and the system's data folders, after the XDG base directory rules on POSIX
// systems; on Windows after the system's known folders, each of which its variable (%USERPROFILE%,
// %LOCALAPPDATA%, %APPDATA%) may name instead, and no system data folders. A variable that is unset,
// empty or not an absolute path counts as unset, so that a relative value cannot make the program
// read or write wherever it was started from.
struct UserFolders {
    std::filesystem::path home; // empty when neither $HOME nor the password database names one
    std::filesystem::path dataHome; // $XDG_DATA_HOME, else ~/.local/share; empty without a home
    std::filesystem::path configHome; // $XDG_CONFIG_HOME, else ~/.config; empty without a home
    std::vector<std::filesystem::path> dataDirs; // $XDG_DATA_DIRS, else /usr/local/share and /usr/share
};

// The name of the program's own folder in dataHome, configHome and each of dataDirs: "hohmodar" on
// POSIX systems, "Hohmodar" on Windows.
const char* ProgramFolderName();

// The home folder is $HOME, else the user's entry in the password database.
UserFolders UserFoldersFrom(const EnvironmentLookup& environment);

} // namespace hohmodar
