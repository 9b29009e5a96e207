#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/clock.h"
#include "core/file_lookup.h"
#include "core/random.h"
#include "core/regional_settings.h"
#include "win32/error_report.h"
#include "win32/shell_open.h"

namespace hohmodar::win32 {

// What the window's commands work with, besides the window itself: the places of the files, the
// clock, the user's regional settings, the generator, the setting, the shell and the error report. The
// program makes one for the whole run; tests make their own over fixture folders and recorders.
struct ProgramContext {
    FileLookup dataFiles;
    std::filesystem::path settingsFile;
    std::filesystem::path statementFile;
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    RegionalSettings regionalSettings;
    Random random;
    std::int32_t anecdotesShown = 1;
    ShellOpenFunction shellOpen = ShellOpen;
    ErrorPresenter presentError = ShowErrorBox;
};

// The program's own context: files found from the executable's place and the user's known folders,
// the system clock, the user's regional settings, the real shell and message boxes.
ProgramContext ApplicationContext();

} // namespace hohmodar::win32
