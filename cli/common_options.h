#pragma once
#include <filesystem>

#include "cli/arguments.h"
#include "cli/command.h"

namespace hohmodar::cli {

inline constexpr OptionSpec kDataOption{"--data", "", "DIR", "the folder of the data packs (default: the program's own)"};
inline constexpr OptionSpec kJsonOption{"--json", "", "", "one JSON object a line for each line the command added"};
inline constexpr OptionSpec kColorOption{"--color", "", "auto|always|never",
                                         "colour and bold in the text (default auto: on a terminal, unless NO_COLOR is set or TERM is dumb)"};

// The folder of --data, or else the executable's folder. A folder that does not exist is no error:
// the commands then find no data packs.
std::filesystem::path DataFolder(const ParsedOptions& options, const CommandContext& context);

} // namespace hohmodar::cli
