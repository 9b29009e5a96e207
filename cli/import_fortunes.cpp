/*
 * Imports fortune-cookie files into an anecdote collection. Run reads the output file, the source
 * encoding and the operands first. Inside RunImport, one FortuneImporter is fed each file in
 * operand order and finished once. Entries longer than kMaxValueLength are reported one per line
 * on the error stream. The collection is written atomically only when it holds at least one
 * anecdote.
 */
#include <array>
#include <vector>

#include "cli/import_output.h"
#include "cli/output.h"
#include "cli/subcommands.h"
#include "cli/usage_error.h"
#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "packs/fortune_import.h"
#include "packs/source_text.h"
#include "profile/profile_reader.h"
#include "core/path_text.h"

namespace hohmodar::cli {
namespace {

constexpr std::array kOptions{
    OptionSpec{"-o", "-o", "FILE", "the anecdote collection to write"},
    OptionSpec{"--from-encoding", "", "ENC", "the encoding of the files (default UTF-8; KOI8-R and the like)"},
    kForceOption,
};

std::string Encoding(const ParsedOptions& options)
{
    // Without --from-encoding the files are read as UTF-8.
    const std::string encoding = options.Value("--from-encoding").value_or("UTF-8");
    // Only a fitting encoding is returned. Unknown throws inside the switch, and NotAsciiBased
    // breaks out to the usage error after it, as would any other value.
    switch (SourceEncodingFit(encoding)) {
    case EncodingFit::Fits:
        return encoding;
    case EncodingFit::Unknown:
        throw UsageError("--from-encoding: no conversion from \"" + encoding + "\" is known");
    case EncodingFit::NotAsciiBased:
        break;
    }
    throw UsageError("--from-encoding: \"" + encoding + "\" does not keep ASCII as it is; convert the files to UTF-8");
}

std::string Summary(const std::filesystem::path& target, const FortuneImport& import, std::size_t files)
{
    return PathToUtf8(target) + ": " + std::to_string(import.anecdotes) + " anecdotes from " + std::to_string(files) +
           (files == 1 ? " file; " : " files; ") + std::to_string(import.replaced) +
           " characters replaced by \"?\"; " + std::to_string(import.emptySkipped) + " empty entries skipped; " +
           std::to_string(import.tooLong.size()) + " entries longer than " +
           std::to_string(kMaxValueLength) + " characters left out\n";
}

int Run(const ParsedOptions& options, const CommandContext& context)
{
    const std::filesystem::path target = ImportTarget(options);
    const std::string encoding = Encoding(options);
    const bool force = options.Has("--force");
    if (options.Operands().empty())
        throw UsageError("no fortune file given");
    return RunImport(target, force, context.err, [&] {
        // A piece of a file at a time: what is held is about what is written.
        FortuneImporter importer(encoding, SelectedCodePage());
        // Each file gets its operand text, used to name it in messages, and the path converted
        // from that text.
        for (const std::string& name : options.Operands())
            importer.AddFile(name, PathFromUtf8(name));
        const FortuneImport import = importer.Finish();
        for (const LongFortune& entry : import.tooLong)
            WriteErr(context.err, entry.source + ":" + std::to_string(entry.line) + ": left out, " +
                                       std::to_string(entry.length) + " characters, more than the program reads\n");
        if (import.anecdotes == 0)
            return Failed(context.err, "no anecdotes in the files; nothing written");
        WriteImport(target, import.collection, force);
        // The file count is the number of operands given, whether or not each file yielded
        // anecdotes.
        WriteOut(context.out, Summary(target, import, options.Operands().size()));
        return 0;
    });
}

} // namespace

const Command kImportFortunesCommand{"import-fortunes", "an anecdote collection from fortune-cookie files", kOptions,
                                     Run, "FILE..."};

} // namespace hohmodar::cli
