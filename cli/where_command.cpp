/*
 * Defines the where command, which prints tab-separated lines: the window's settings file, then
 * the collection file and each event file with the path found among the data folders, or "-".
 * Paths pass through FieldSafe, so a control character in a name cannot break the line format. All
 * the text is built first and written in one call.
 */
#include <string>

#include "anecdotes/random_anecdotes.h"
#include "build_settings.h"
#include "cli/common_options.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "core/program_places.h"
#include "events/day_report.h"
#include "core/path_text.h"

namespace hohmodar::cli {
namespace {

// The window's program file, which names its settings file: it is installed beside this one.
std::string WindowProgram()
{
    // kExecutableSuffix comes from the build settings, so the name matches the platform's program
    // files.
    return std::string("hohmodar") + build::kExecutableSuffix;
}

std::string PackLine(const std::string& name, const FileLookup& dataFiles)
{
    const auto found = dataFiles.Find(name);
    // A pack that is not found gives its name, a tab and "-".
    return name + "\t" + (found ? FieldSafe(PathToUtf8(*found)) : std::string("-")) + "\n";
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const FileLookup dataFiles = DataFiles(options, context);
    const UserFolders user = UserFoldersFrom(context.environment);
    std::string text =
        "settings\t" + FieldSafe(PathToUtf8(ProgramSettingsFile(context.executableFolder / WindowProgram(), user))) + "\n";
    text += PackLine(kCollectionFile, dataFiles);
    for (const EventFile& file : EventFiles())
        text += PackLine(file.fileName, dataFiles);
    // Lookups finish before anything is written, so a refused output raises OutputError and the 0
    // return is never reached.
    WriteOut(context.out, text);
    return 0;
}

} // namespace

const Command kWhereCommand{"where", "the settings file and each data pack that a command would use", {}, Run};

} // namespace hohmodar::cli
