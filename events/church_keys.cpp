// The church-year keys. Letter case is ignored and nothing else may stand in the key, blanks
// included; parsing stops at fields, and the day they name comes from events/church_dates.h.
//
//   kind           form                                   example -> fields
//   Pascha         "paskha" [sign, 1 to 3 digits]         Paskha       -> OrthodoxPascha, offset 0
//                                                         paskha+49    -> OrthodoxPascha, offset 49
//   Easter         "easter" [sign, 1 to 3 digits]         EASTER-2     -> WesternEaster, offset -2
//   Julian date    "j", 2 digits, ".", 2 digits           j07.01       -> Julian, day 7, month 1
//
//   sign is "+" or "-". The Julian day must exist in its month in a leap year: J29.02 is a key,
//   J31.02 and J00.01 are not.
#include "events/church_keys.h"

#include <initializer_list>
#include <utility>

#include "events/church_dates.h"

namespace hohmodar {
namespace {

constexpr std::string_view kPaskha = "paskha";
constexpr std::string_view kEaster = "easter";

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes the word off the front of text when text starts with it in any letter case.
bool TakeWord(std::string_view& text, std::string_view lowerWord)
{
    if (text.size() < lowerWord.size())
        return false;
    for (std::size_t i = 0; i < lowerWord.size(); ++i)
        if (Lower(text[i]) != lowerWord[i])
            return false;
    text.remove_prefix(lowerWord.size());
    return true;
}

// What follows a feast's name: nothing, or a sign and one to three digits.
std::optional<int> Offset(std::string_view text)
{
    if (text.empty())
        return 0;
    if ((text.front() != '+' && text.front() != '-') || text.size() < 2 || text.size() > 4)
        return std::nullopt;
    int value = 0;
    for (const char c : text.substr(1)) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return text.front() == '-' ? -value : value;
}

int TwoDigits(char tens, char ones)
{
    return (tens - '0') * 10 + (ones - '0');
}

std::optional<ChurchKey> JulianDayMonth(std::string_view text)
{
    static constexpr int kLongestMonth[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (text.size() != 5 || !IsDigit(text[0]) || !IsDigit(text[1]) || text[2] != '.' || !IsDigit(text[3]) ||
        !IsDigit(text[4]))
        return std::nullopt;
    const int day = TwoDigits(text[0], text[1]);
    const int month = TwoDigits(text[3], text[4]);
    if (month < 1 || month > 12 || day < 1 || day > kLongestMonth[month - 1])
        return std::nullopt;
    return ChurchKey{ChurchKeyKind::Julian, 0, day, month};
}

} // namespace

std::optional<ChurchKey> ParseChurchKey(std::string_view key)
{
    std::string_view rest = key;
    for (const auto& [word, kind] : {std::pair{kPaskha, ChurchKeyKind::OrthodoxPascha},
                                     std::pair{kEaster, ChurchKeyKind::WesternEaster}}) {
        if (TakeWord(rest, word)) {
            const auto offset = Offset(rest);
            if (!offset)
                return std::nullopt;
            return ChurchKey{kind, *offset, 0, 0};
        }
    }
    if (TakeWord(rest, "j"))
        return JulianDayMonth(rest);
    return std::nullopt;
}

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

} // namespace hohmodar
