#include <array>

#include "cli/command.h"
#include "cli/subcommands.h"

namespace hohmodar::cli {

std::span<const Command> Commands()
{
    // Built at the first call, after every command's own definition exists.
    static const std::array kCommands{kDayCommand,           kAnecdotesCommand,      kExportSqlCommand,
                                      kImportFortunesCommand, kImportCalendarCommand,
                                      kImportEventsCommand,  kCheckCommand,          kWhereCommand};
    return kCommands;
}

} // namespace hohmodar::cli
