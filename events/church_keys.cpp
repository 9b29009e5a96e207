/*
 * Turns a parsed church-year key into a day of a Gregorian year and writes a key back as
 * event-file text. Feast keys take that year's feast from the church dates and move it by the
 * offset. Julian keys are looked up in the year itself. FeastYearsLeft counts how often an offset
 * carries a feast out of its year.
 */
#include "events/church_keys.h"

#include <cstdio>

#include "events/church_dates.h"

namespace hohmodar {

std::optional<Date> ChurchKeyDate(const ChurchKey& key, int gregorianYear)
{
    switch (key.kind) {
    case ChurchKeyKind::OrthodoxPascha:
        return AddDays(OrthodoxPascha(gregorianYear), key.offset);
    case ChurchKeyKind::WesternEaster:
        return AddDays(WesternEaster(gregorianYear), key.offset);
    case ChurchKeyKind::Julian:
        return JulianDayInYear(key.day, key.month, gregorianYear);
    }
    return std::nullopt;
}

YearsLeft FeastYearsLeft(const ChurchKey& key)
{
    constexpr int kFirstYear = 2024;
    YearsLeft left;
    if (key.kind == ChurchKeyKind::Julian)
        return left;
    for (int year = kFirstYear; year < kFirstYear + YearsLeft::kYearsLooked; ++year) {
        // The dereference always holds, since a feast key always yields a date and Julian keys
        // returned earlier.
        if (ChurchKeyDate(key, year)->year == year)
            continue;
        ++left.years;
        if (!left.first)
            left.first = year;
    }
    return left;
}

std::string ChurchKeyText(const ChurchKey& key)
{
    char text[32];
    if (key.kind == ChurchKeyKind::Julian) {
        std::snprintf(text, sizeof text, "J%02d.%02d", key.day, key.month);
        return text;
    }
    std::string feast(key.kind == ChurchKeyKind::OrthodoxPascha ? kPaskhaWord : kEasterWord);
    if (key.offset == 0)
        return feast;
    // %+d always prints a sign, so offset 49 appends "+49" and -2 appends "-2".
    std::snprintf(text, sizeof text, "%+d", key.offset);
    return feast + text;
}

} // namespace hohmodar
