#pragma once
// "События на дату…": the system's month calendar, opened on today.
#include <optional>

#include <windows.h>

#include "core/date.h"

namespace hohmodar::win32 {

// The day chosen with "Да", a double click or Enter; nothing when the dialog was cancelled.
std::optional<Date> AskDay(HWND owner, const Date& today);

} // namespace hohmodar::win32
