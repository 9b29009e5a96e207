#include "cli/common_options.h"

namespace hohmodar::cli {

std::filesystem::path DataFolder(const ParsedOptions& options, const CommandContext& context)
{
    if (const auto folder = options.Value("--data"))
        return std::filesystem::path(*folder);
    return context.executableFolder;
}

} // namespace hohmodar::cli
