#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "widgets/shell_open.h"
#include "core/clock.h"
#include "core/file_lookup.h"
#include "core/random.h"
#include "core/regional_settings.h"

namespace hohmodar {

// What the window's commands work with, besides the window itself: the places of the files, the
// clock, the user's regional settings, the generator and the setting. The program makes one of
// these for the whole run; tests make their own over fixture folders and a recording shell.
struct ProgramContext {
    FileLookup dataFiles;                // where the data packs are found
    std::filesystem::path settingsFile;  // the executable's full path with ".ini" appended, where writable
    std::filesystem::path statementFile; // the SQL export's output
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    RegionalSettings regionalSettings;
    Random random;
    std::int32_t anecdotesShown = 1;
    ShellOpenFunction shellOpen = ShellOpen;
};

// The program's own context: files found from the executable's place and the user's folders, the system
// clock, the system locale's regional settings and the real shell.
ProgramContext ApplicationContext();

} // namespace hohmodar
