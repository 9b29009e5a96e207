/*
 * Imports one plain list of sections and entries into an event file. The output file and the
 * single operand are checked first. RunImport then refuses an existing output unless --force is
 * given, and reads the list. Each omitted line is reported on the error stream. The event file is
 * written atomically only when the list yielded at least one section, followed by a summary on
 * standard output.
 */
#include <array>

#include "cli/import_output.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "cli/usage_error.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "packs/event_list_import.h"
#include "core/path_text.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    OptionSpec{"-o", "-o", "FILE", "the event file to write"},
    kForceOption,
};

std::string Summary(const std::filesystem::path& target, const EventListImport& import)
{
    return PathToUtf8(target) + ": " + std::to_string(import.keys) + " keys in " + std::to_string(import.sections) +
           (import.sections == 1 ? " section" : " sections") + " from " + std::to_string(import.entries) +
           " entries; " + std::to_string(import.replaced) + " characters replaced by \"?\"; " +
           std::to_string(import.omitted.size()) + " lines left out\n";
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const std::filesystem::path target = ImportTarget(options);
    const bool force = options.Has("--force");
    // Exactly one list is accepted: none, or two or more, is a usage error with exit status 2.
    if (options.Operands().size() != 1)
        throw UsageError("give one event list");
    // The operand text is kept as given for the messages about omitted lines; only the read uses
    // the converted path.
    const std::string& source = options.Operands().front();
    return RunImport(target, force, context.err, [&] {
        const EventListImport import = ImportEventListFile(PathFromUtf8(source), SelectedCodePage());
        for (const EventListOmitted& line : import.omitted)
            WriteErr(context.err, source + ":" + std::to_string(line.line) + ": left out, " + line.reason + "\n");
        // A list without sections writes nothing and exits 1, even when lines were omitted.
        if (import.sections == 0)
            return Failed(context.err, "no sections in the list; nothing written");
        WriteImport(target, import.eventFile, force);
        WriteOut(context.out, Summary(target, import));
        return 0;
    });
}

} // namespace

const Command kImportEventsCommand{"import-events", "an event file from a plain list of sections and entries",
                                   kOptions, Run, "LIST"};

} // namespace hohmodar::cli
