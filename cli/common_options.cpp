/*
 * Uses the --data folder alone when it is given; otherwise uses the program's own places from the
 * executable folder and the environment's user folders.
 */
#include "cli/common_options.h"

#include "core/program_places.h"
#include "core/path_text.h"

namespace hohmodar::cli {

FileLookup DataFiles(const ParsedOptions& options, const CommandContext& context)
{
    if (const auto folder = options.Value("--data"))
        return FileLookup(PathFromUtf8(*folder));
    return ProgramDataFiles(context.executableFolder, UserFoldersFrom(context.environment));
}

} // namespace hohmodar::cli
