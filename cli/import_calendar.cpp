/*
 * Imports calendar(1) files into one section of an event file. Run checks the output file, the
 * section name and that operands exist before any file is read. RunImport then refuses an existing
 * output unless --force is given, and runs the import. Each line the importer leaves out is
 * reported on the error stream with its source and line. The event file is written atomically only
 * when at least one key was produced, then a summary goes to standard output.
 */
#include <array>
#include <vector>

#include "cli/import_output.h"
#include "cli/output.h"
#include "cli/option_values.h"
#include "cli/subcommands.h"
#include "cli/usage_error.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "packs/calendar_import.h"
#include "profile/profile_lines.h"
#include "core/path_text.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    OptionSpec{"-o", "-o", "FILE", "the event file to write"},
    OptionSpec{"--section", "", "NAME", "its section (MainDates, Dates, Religious or Extended for the day report)"},
    kForceOption,
};

std::string SectionName(const ParsedOptions& options)
{
    const auto value = options.Value("--section");
    if (!value)
        throw UsageError("the section is missing (--section NAME)");
    const std::string name = ReadNarrowText("--section", *value);
    // The name may not hold a carriage return, a line feed or a NUL. The explicit length 3 keeps
    // the NUL in the set, where a plain literal would end before it.
    const bool breaks = name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
    // Blanks at either end are found by comparing the name with its trimmed form, so " Dates"
    // fails while "My Dates" passes.
    if (name.empty() || breaks || TrimProfileBlanks(name) != name)
        throw UsageError("--section wants a name without line breaks or blanks at its ends, not \"" + *value + "\"");
    return name;
}

std::string Summary(const std::filesystem::path& target, const std::string& section, const CalendarImport& import)
{
    // The section is narrow text and is converted to UTF-8 for the summary, like the path.
    return PathToUtf8(target) + ": " + std::to_string(import.keys) + " keys in [" + NarrowToUtf8(section) + "] from " +
           std::to_string(import.entries) + " entries of " + std::to_string(import.files) +
           (import.files == 1 ? " file; " : " files; ") + std::to_string(import.replaced) +
           " characters replaced by \"?\"; " + std::to_string(import.repeats) + " repeated entries dropped; " +
           std::to_string(import.omitted.size()) + " lines left out\n";
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const std::filesystem::path target = ImportTarget(options);
    const std::string section = SectionName(options);
    const bool force = options.Has("--force");
    if (options.Operands().empty())
        throw UsageError("no calendar file given");
    return RunImport(target, force, context.err, [&] {
        std::vector<std::filesystem::path> files;
        for (const std::string& name : options.Operands())
            files.push_back(PathFromUtf8(name));
        const CalendarImport import = ImportCalendarFiles(files, section, SelectedCodePage(), ReadCalendarFile);
        for (const CalendarOmitted& line : import.omitted)
            WriteErr(context.err, line.source + ":" + std::to_string(line.line) + ": left out, " + line.reason + ": " +
                                      ForStream(line.text, context.errIsTerminal) + "\n");
        // With no keys the command fails before writing, so an existing output file is left as it
        // was.
        if (import.keys == 0)
            return Failed(context.err, "no entries to write; nothing written");
        WriteImport(target, import.eventFile, force);
        WriteOut(context.out, Summary(target, section, import));
        return 0;
    });
}

} // namespace

const Command kImportCalendarCommand{"import-calendar", "an event file section from calendar(1) files", kOptions,
                                     Run, "FILE..."};

} // namespace hohmodar::cli
