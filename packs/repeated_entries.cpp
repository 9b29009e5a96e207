/*
 * Warns of entries the day report would show twice on one day. Each value is split at its "%n"
 * marks, and each piece is cut down to its folded letters and digits. Then each day of the given
 * year is set on a fixed clock under Russian settings, and the entries whose keys fall on that day
 * are compared in report order. A pair is warned of once, at the later entry.
 */
#include "packs/repeated_entries.h"

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "core/clock.h"
#include "core/date.h"
#include "core/regional_settings.h"
#include "events/event_keys.h"
#include "profile/name_fold.h"

namespace hohmodar {
namespace {

constexpr std::string_view kEntryBreak = "%n";

// The bytes that stand for letters or digits: the letters are the bytes the fold table changes, and the
// lower-case letters they become.
using Letters = std::array<bool, 256>;

Letters LettersOf(const FoldTable& fold)
{
    Letters letters{};
    // A byte is a letter when folding changes it, and so is the byte it folds to; digits are
    // marked separately.
    for (int byte = 0; byte < 256; ++byte) {
        if (fold[byte] != byte)
            letters[byte] = letters[fold[byte]] = true;
        if (byte >= '0' && byte <= '9')
            letters[byte] = true;
    }
    return letters;
}

// What an entry says, with letter case, blanks and punctuation left out.
std::string Said(std::string_view text, const FoldTable& fold, const Letters& letters)
{
    std::string said;
    for (const char c : text) {
        // Each byte is folded first and kept only if the folded byte is marked in letters, so 'A'
        // and 'a' both give 'a'.
        const unsigned char folded = fold[static_cast<unsigned char>(c)];
        if (letters[folded])
            said += static_cast<char>(folded);
    }
    return said;
}

std::vector<std::string> EntriesOf(std::string_view value, const FoldTable& fold, const Letters& letters)
{
    std::vector<std::string> entries;
    while (true) {
        const std::size_t mark = value.find(kEntryBreak);
        // A piece that keeps nothing, such as an empty one between two marks, adds no entry.
        if (std::string said = Said(value.substr(0, mark), fold, letters); !said.empty())
            entries.push_back(std::move(said));
        if (mark == std::string_view::npos)
            return entries;
        value.remove_prefix(mark + kEntryBreak.size());
    }
}

std::string DayText(const Date& day)
{
    char text[8];
    // Day first with '.' as separator, as the Russian settings read it: 7 March gives "07.03".
    std::snprintf(text, sizeof text, "%02d.%02d", day.day, day.month);
    return text;
}

} // namespace

std::vector<Finding> FindRepeatedEntries(std::span<const ReportedEntry> entries, int year, unsigned codePage)
{
    const FoldTable& fold = FoldTableFor(codePage);
    const Letters letters = LettersOf(fold);
    std::vector<std::vector<std::string>> said;
    for (const ReportedEntry& entry : entries)
        said.push_back(EntriesOf(entry.value, fold, letters));

    const RegionalSettings settings = RussianRegionalSettings();
    // One clock is moved to each day below, so keys judged through context see that day as today.
    FixedClock clock(LocalDateTime{Date{year, 1, 1}});
    const KeyContext context{clock, settings};
    std::set<std::pair<std::size_t, std::size_t>> told; // (earlier, later) entry
    std::vector<Finding> findings;
    for (Date day{year, 1, 1}; day.year == year; day = AddDays(day, 1)) {
        clock.Set(LocalDateTime{day});
        const std::string today = DayText(day);
        std::map<std::string_view, std::size_t> first; // what is said -> the entry that said it first
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (said[i].empty())
                continue;
            try {
                if (!KeyFallsOnToday(entries[i].key, today, context))
                    continue;
            } catch (const std::exception&) {
                continue; // the key's own finding tells of it
            }
            for (const std::string& text : said[i]) {
                const auto [place, added] = first.try_emplace(text, i);
                // try_emplace keeps the first entry to say a text. A later one is warned of only
                // the first time its pair with that entry is met, so a pair sharing many days or
                // texts gives one warning.
                if (added || !told.insert({place->second, i}).second)
                    continue;
                const ReportedEntry& earlier = entries[place->second];
                findings.push_back(Finding{Finding::Severity::Warning, entries[i].file, entries[i].section,
                                           entries[i].line, entries[i].key,
                                           "says what " + earlier.file + " line " + std::to_string(earlier.line) +
                                               " says on " + today +
                                               " (letter case and punctuation aside): the day report shows it twice"});
            }
        }
    }
    return findings;
}

} // namespace hohmodar
