#pragma once
#include "cli/command.h"

namespace hohmodar::cli {

// Each defined in its own file, and listed by Commands().
extern const Command kDayCommand;
extern const Command kAnecdotesCommand;
extern const Command kExportSqlCommand;
extern const Command kImportFortunesCommand;
extern const Command kImportCalendarCommand;
extern const Command kImportEventsCommand;
extern const Command kCheckCommand;
extern const Command kWhereCommand;

} // namespace hohmodar::cli
