#pragma once
#include <QLocale>

#include "core/regional_settings.h"

namespace hohmodar {

// The regional settings of a Qt locale, as narrow text in the selected code page: the date separator
// and short date format, the time separator, the decimal separator, the full weekday names and the
// stand-alone (nominative) month names.
RegionalSettings RegionalSettingsFromLocale(const QLocale& locale);

} // namespace hohmodar
