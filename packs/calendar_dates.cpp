/*
 * Reads the date part of a calendar(1) line into a CalendarDate. The text is split into fields at
 * blanks, tabs and "/", and each field is classified as a number, month name, weekday, "*",
 * special name or other. One or two classified fields are then combined into a fixed day, a
 * weekday rule, a day counted from a feast, or an omission with its reason. Month tables are built
 * once per code page and shared under a mutex. CalendarNames holds the built-in special names and
 * the aliases a file adds.
 */
#include "packs/calendar_dates.h"

#include <array>
#include <map>
#include <mutex>
#include <optional>

#include "core/date.h"
#include "core/narrow_text.h"
#include "events/key_parser.h"
#include "profile/name_fold.h"

namespace hohmodar {
namespace {

// These live at namespace scope so that SpecialName can point at them, and several names share one
// reason.
const std::string kChinese = "a date of the Chinese calendar";
const std::string kMoon = "a phase of the moon";
const std::string kSun = "an equinox or a solstice";

// A date with a name of its own: a feast that an event key names, or one that it cannot.
struct SpecialName {
    const char* name;
    const std::string* reason; // why it is left out; nullptr for a feast
    // Read only when reason is nullptr; the entries that carry a reason keep this default.
    ChurchKeyKind feast = ChurchKeyKind::OrthodoxPascha;
};

// CalendarNames stores an index into this array for each name, so an entry's position is what
// identifies it.
constexpr std::array kSpecialNames{
    SpecialName{"Easter", nullptr, ChurchKeyKind::WesternEaster},
    SpecialName{"Paskha", nullptr, ChurchKeyKind::OrthodoxPascha},
    SpecialName{"ChineseNewYear", &kChinese},
    SpecialName{"NewMoon", &kMoon},
    SpecialName{"FullMoon", &kMoon},
    SpecialName{"MarEquinox", &kSun},
    SpecialName{"SepEquinox", &kSun},
    SpecialName{"JunSolstice", &kSun},
    SpecialName{"DecSolstice", &kSun},
};

// Month names in UTF-8; every form of one month stands in its row. "." after a name is dropped
// before the comparison.
constexpr std::array<std::array<const char*, 7>, 12> kMonthNames{{
    {"January", "Jan", "январь", "января", "янв"},
    {"February", "Feb", "февраль", "февраля", "февр", "фев"},
    {"March", "Mar", "март", "марта", "мар"},
    {"April", "Apr", "апрель", "апреля", "апр"},
    {"May", "май", "мая"},
    {"June", "Jun", "июнь", "июня", "июн"},
    {"July", "Jul", "июль", "июля", "июл"},
    {"August", "Aug", "август", "августа", "авг"},
    {"September", "Sep", "Sept", "сентябрь", "сентября", "сент", "сен"},
    {"October", "Oct", "октябрь", "октября", "окт"},
    {"November", "Nov", "ноябрь", "ноября", "нояб", "ноя"},
    {"December", "Dec", "декабрь", "декабря", "дек"},
}};

// Longer names first, so that "Sunday" is not read as "Sun" followed by "day".
constexpr std::array<std::pair<const char*, int>, 14> kWeekdayNames{{
    {"Monday", 1}, {"Tuesday", 2}, {"Wednesday", 3}, {"Thursday", 4}, {"Friday", 5}, {"Saturday", 6}, {"Sunday", 7},
    {"Mon", 1}, {"Tue", 2}, {"Wed", 3}, {"Thu", 4}, {"Fri", 5}, {"Sat", 6}, {"Sun", 7},
}};

// Each ordinal is compared whole against what follows the weekday; "Last" gives -1, the last such
// weekday of the month.
constexpr std::array<std::pair<const char*, int>, 6> kOrdinals{{
    {"First", 1}, {"Second", 2}, {"Third", 3}, {"Fourth", 4}, {"Fifth", 5}, {"Last", -1},
}};

// The month names in one code page, folded, each with its month.
class MonthTable {
public:
    explicit MonthTable(unsigned codePage) : fold_(FoldTableFor(codePage))
    {
        for (std::size_t month = 0; month < kMonthNames.size(); ++month) {
            for (const char* name : kMonthNames[month]) {
                // Rows shorter than seven are padded with nullptr, which ends the row.
                if (name == nullptr)
                    break;
                std::size_t replaced = 0;
                // replaced counts the characters the code page cannot hold; any such form is
                // dropped, so a lossy name never matches.
                const std::string narrow = Utf8ToNarrow(name, &replaced, codePage);
                if (replaced == 0) // a code page without Cyrillic letters keeps the English names only
                    names_.emplace(Folded(narrow), static_cast<int>(month) + 1);
            }
        }
    }

    std::optional<int> Find(std::string_view field) const
    {
        // Only one trailing "." is removed, so "Mar." finds 3 but "Mar.." finds nothing.
        if (field.ends_with('.'))
            field.remove_suffix(1);
        const auto found = names_.find(Folded(field));
        if (found == names_.end())
            return std::nullopt;
        return found->second;
    }

private:
    // Both the stored names and the looked-up fields pass through the same byte table, so the map
    // compares folded forms.
    std::string Folded(std::string_view text) const
    {
        std::string folded(text);
        for (char& c : folded)
            c = static_cast<char>(fold_[static_cast<unsigned char>(c)]);
        return folded;
    }

    const FoldTable& fold_;
    std::map<std::string, int, std::less<>> names_;
};

// std::map nodes do not move when others are inserted, so the returned reference stays valid after
// more code pages are added; try_emplace builds a table only when its code page is absent.
const MonthTable& MonthsFor(unsigned codePage)
{
    static std::mutex mutex;
    static std::map<unsigned, MonthTable> tables;
    const std::lock_guard lock(mutex);
    return tables.try_emplace(codePage, codePage).first->second;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix, const FoldTable& fold)
{
    // False when text is shorter than the prefix; only the first prefix.size() bytes are compared.
    return text.size() >= prefix.size() && NamesEqual(text.substr(0, prefix.size()), prefix, fold);
}

bool AllDigits(std::string_view text)
{
    // An empty field is no number.
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

struct Weekday {
    int weekday = 0;
    std::optional<int> occurrence; // none for a weekday alone
};

std::optional<Weekday> ReadWeekday(std::string_view field, const FoldTable& fold)
{
    // Full names come first, so "SunLast" fails "Sunday" and matches "Sun", leaving "Last", which
    // gives Weekday{7, -1}.
    for (const auto& [name, number] : kWeekdayNames) {
        if (!StartsWithIgnoringCase(field, name, fold))
            continue;
        const std::string_view rest = field.substr(std::string_view(name).size());
        if (rest.empty())
            return Weekday{number, std::nullopt};
        // A signed offset such as "+2" becomes the occurrence directly; WeekdayOfMonth checks its
        // range later.
        if (const auto offset = FeastOffset(rest))
            return Weekday{number, *offset};
        for (const auto& [ordinal, occurrence] : kOrdinals)
            if (NamesEqual(rest, ordinal, fold))
                return Weekday{number, occurrence};
        // The first name that fits decides: "Sundayx" matches "Sunday", and the leftover "x" fails
        // without trying "Sun".
        return std::nullopt;
    }
    return std::nullopt;
}

struct Field {
    enum class Kind { Number, Month, Weekday, Star, Special, Other };
    Kind kind = Kind::Other;
    int number = 0; // the number, or the month
    Weekday weekday;
    std::optional<CalendarDate> special;
};

// The tests run in a fixed order, so an alias spelled like a month or a weekday is read as the
// month or the weekday, never as the special name.
Field Classify(std::string_view text, const CalendarNames& names)
{
    const FoldTable& fold = FoldTableFor(names.CodePage());
    Field field;
    if (text == "*") {
        field.kind = Field::Kind::Star;
    } else if (AllDigits(text) && text.size() <= 4) {
        field.kind = Field::Kind::Number;
        field.number = std::stoi(std::string(text));
    } else if (const auto month = MonthsFor(names.CodePage()).Find(text)) {
        field.kind = Field::Kind::Month;
        field.number = *month;
    } else if (const auto weekday = ReadWeekday(text, fold)) {
        field.kind = Field::Kind::Weekday;
        field.weekday = *weekday;
    } else if (auto special = names.Special(text)) {
        field.kind = Field::Kind::Special;
        field.special = std::move(special);
    }
    return field;
}

bool IsFieldBreak(char c)
{
    // '/' counts as a break, so "03/08" and "03 / 08" both give two fields.
    return c == ' ' || c == '\t' || c == '/';
}

// Runs of breaks are skipped, so no field is empty: " 05//SunLast " gives "05" and "SunLast".
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsFieldBreak(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsFieldBreak(text[at]))
            ++at;
        if (at > start)
            fields.push_back(text.substr(start, at - start));
    }
    return fields;
}

CalendarDate Omit(std::string reason)
{
    return CalendarOmission{std::move(reason)};
}

CalendarDate FixedDay(int month, int day)
{
    // A leap year, so that 29 February is a day.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(2024, month))
        return Omit("no such day");
    return CalendarDay{month, day};
}

CalendarDate WeekdayOfMonth(int month, const Weekday& weekday)
{
    if (month < 1 || month > 12)
        return Omit("no such month");
    if (!weekday.occurrence)
        return Omit("a weekday of every week of the month");
    const int n = *weekday.occurrence;
    // A fifth weekday gets its own reason; anything else past four, such as +7, is no weekday of a
    // month.
    if (n == 5 || n == -5)
        return Omit("a fifth weekday, which not every month has");
    if (n == 0 || n > 5 || n < -5)
        return Omit("no such weekday of the month");
    return CalendarRule{month, weekday.weekday, n};
}

CalendarDate FromOneField(const Field& field)
{
    switch (field.kind) {
    case Field::Kind::Month:
        // A month alone means its first day, so "June" gives 1 June.
        return FixedDay(field.number, 1);
    case Field::Kind::Weekday:
        // A weekday with an ordinal but no month would fall in every month.
        return Omit(field.weekday.occurrence ? "a weekday of every month" : "a weekday of every week");
    case Field::Kind::Star:
    case Field::Kind::Number:
        return Omit("a day of every month");
    case Field::Kind::Special:
        return *field.special;
    case Field::Kind::Other:
        break;
    }
    return Omit("not a date");
}

CalendarDate FromTwoFields(const Field& first, const Field& second)
{
    using Kind = Field::Kind;
    // A special field in either place decides: an omission passes on its own reason, and a feast
    // beside another field is left out.
    for (const Field* field : {&first, &second})
        if (field->kind == Kind::Special)
            return std::holds_alternative<CalendarOmission>(*field->special)
                       ? *field->special
                       : Omit("a feast's day with another field beside it");
    if (first.kind == Kind::Star || second.kind == Kind::Star) {
        const bool ofAMonth = first.kind == Kind::Month || second.kind == Kind::Month;
        return Omit(ofAMonth ? "every day of a month" : "a day of every month");
    }
    // A number in first place is taken as the month, so "05/SunLast" gives the last Sunday of May.
    const bool firstIsMonth = first.kind == Kind::Month || first.kind == Kind::Number;
    // Two numbers are month then day: "03/08" is 8 March.
    if (first.kind == Kind::Number && second.kind == Kind::Number)
        return FixedDay(first.number, second.number);
    if (first.kind == Kind::Month && second.kind == Kind::Number)
        return FixedDay(first.number, second.number);
    // "8 Mar" gives Number 8 and Month 3, so FixedDay(3, 8).
    if (first.kind == Kind::Number && second.kind == Kind::Month)
        return FixedDay(second.number, first.number);
    // "Nov/SunLast" gives WeekdayOfMonth(11, {7, -1}); a first number above 12 is omitted as no
    // such month.
    if (firstIsMonth && second.kind == Kind::Weekday)
        return WeekdayOfMonth(first.number, second.weekday);
    return Omit("not a date");
}

} // namespace

// Each built-in name gets its index as its added order, so it beats any alias when both fit a
// field.
CalendarNames::CalendarNames(unsigned codePage) : codePage_(codePage), names_(NameComparator{&FoldTableFor(codePage)})
{
    for (std::size_t i = 0; i < kSpecialNames.size(); ++i)
        names_.try_emplace(kSpecialNames[i].name, Name{names_.size(), i});
}

// Only built-in names can take an alias, so an alias of an alias is refused. The call returns true
// even when the alias is empty or already taken, because try_emplace keeps the first.
bool CalendarNames::AddAlias(std::string_view name, std::string_view alias)
{
    const FoldTable& fold = FoldTableFor(codePage_);
    for (std::size_t i = 0; i < kSpecialNames.size(); ++i) {
        if (NamesEqual(name, kSpecialNames[i].name, fold)) {
            if (!alias.empty())
                names_.try_emplace(std::string(alias), Name{names_.size(), i});
            return true;
        }
    }
    return false;
}

std::optional<CalendarDate> CalendarNames::Special(std::string_view field) const
{
    // The field is a name alone, or a name and an offset: the one split that leaves a sign and one to
    // three digits at the end.
    const Name* best = nullptr;
    int bestOffset = 0;
    const auto consider = [&](std::string_view name, int offset) {
        const auto found = names_.find(name);
        // When both the whole field and the split fit, the name added earlier wins.
        if (found != names_.end() && (!best || found->second.added < best->added)) {
            best = &found->second;
            bestOffset = offset;
        }
    };
    consider(field, 0);
    // "Paskha-48" has its last non-digit at the '-', so "-48" goes to FeastOffset and "Paskha" is
    // looked up with offset -48.
    const std::size_t sign = field.find_last_not_of("0123456789");
    if (sign != std::string_view::npos)
        if (const std::optional<int> offset = FeastOffset(field.substr(sign)))
            consider(field.substr(0, sign), *offset);
    if (!best)
        return std::nullopt;
    const SpecialName& special = kSpecialNames[best->special];
    if (special.reason != nullptr)
        return Omit(*special.reason);
    return CalendarFeast{special.feast, bestOffset};
}

CalendarDate ReadCalendarDate(std::string_view datePart, const CalendarNames& names)
{
    // A "*" written on to the date marks one that varies from year to year; a "*" of its own is
    // the wildcard of every month or day.
    if (datePart.size() > 1 && datePart.back() == '*' && !IsFieldBreak(datePart[datePart.size() - 2]))
        return Omit("a date marked \"*\" as varying from year to year");
    const std::vector<std::string_view> texts = Fields(datePart);
    std::vector<Field> fields;
    for (std::string_view text : texts)
        fields.push_back(Classify(text, names));
    if (fields.size() == 1)
        return FromOneField(fields[0]);
    if (fields.size() == 2)
        return FromTwoFields(fields[0], fields[1]);
    // Three numbers are read as month, day and year, a date no yearly key can hold.
    if (fields.size() == 3) {
        bool numbers = true;
        for (const Field& field : fields)
            numbers = numbers && field.kind == Field::Kind::Number;
        if (numbers)
            return Omit("a date of one year only");
    }
    return Omit("not a date");
}

} // namespace hohmodar
