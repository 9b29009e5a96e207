#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <variant>
#include <vector>

#include "events/key_parser.h"

// The date part of a calendar(1) line (the text before its first tab), as narrow text:
//
//   form                         example                 read as
//   month/day, numbers           03/08, 3/8              8 March
//   day month, month day         8 марта, 8 Mar, Mar. 8   8 March (English or Russian month names,
//                                                        full, genitive or short, with or without ".")
//   month alone                  June                    1 June
//   month/weekday ordinal        05/SunLast, Nov/SunLast  the last Sunday of the month
//                                May Sun+2, 03/MonFirst  ordinals First..Fourth, Last, +1..+4, -1..-4
//   a feast, N days from it      Paskha-48, Easter+39    the Orthodox Pascha or the Western Easter,
//                                Пасха+49                also by the local names that "Paskha=Пасха"
//                                                        lines give them; N of one to three digits
//
// and what an event key cannot say, which is told with its reason: dates that follow another yearly
// reckoning (the Chinese calendar, the moon, equinoxes, solstices, and their local names), "*" for
// every month or day, a weekday alone, a fifth weekday (not every month has one), a date of one year
// only, a date marked "*" as varying from year to year.

#include "profile/name_fold.h"

namespace hohmodar {

struct CalendarDay {
    int month = 1;
    int day = 1;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

struct CalendarRule {
    int month = 1;
    int weekday = 1;    // 1 = Monday ... 7 = Sunday
    int occurrence = 1; // 1..4 from the start of the month, -1..-4 from its end
    friend bool operator==(const CalendarRule&, const CalendarRule&) = default;
};

// A day counted from one of the two feasts.
struct CalendarFeast {
    ChurchKeyKind feast = ChurchKeyKind::OrthodoxPascha; // or WesternEaster
    int offset = 0;                                      // -999..999
    friend bool operator==(const CalendarFeast&, const CalendarFeast&) = default;
};

struct CalendarOmission {
    std::string reason;
    friend bool operator==(const CalendarOmission&, const CalendarOmission&) = default;
};

using CalendarDate = std::variant<CalendarDay, CalendarRule, CalendarFeast, CalendarOmission>;

// The names of the dates that stand for no day and month of their own (the feasts, the moon, ...),
// with the local names a file gives them.
class CalendarNames {
public:
    explicit CalendarNames(unsigned codePage);

    // "Paskha=Пасха": a line of this form names a date anew; false when the name is none of ours.
    bool AddAlias(std::string_view name, std::string_view alias);

    // What a field that begins with one of the names (and may go on with +N or -N) says: the feast's
    // day, or the omission with its reason; nothing for a field that names none of them.
    std::optional<CalendarDate> Special(std::string_view field) const;

    unsigned CodePage() const { return codePage_; }

private:
    struct Name {
        std::size_t added;   // the order in which the names came, which decides between two that fit
        std::size_t special; // of the names the reader knows
    };
    unsigned codePage_;
    std::map<std::string, Name, NameComparator> names_; // a tree: however many, each field is looked up in few steps
};

CalendarDate ReadCalendarDate(std::string_view datePart, const CalendarNames& names);

} // namespace hohmodar
