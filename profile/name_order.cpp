/*
 * Answers first-occurrence questions about names in file order by sorting their positions once.
 * Stable sorting keeps equal names in file order, so the first position in each run of equal names
 * is the earliest occurrence.
 */
#include "profile/name_order.h"

#include <algorithm>
#include <numeric>

namespace hohmodar {

std::vector<std::size_t> SortedByName(std::span<const std::string_view> names, const FoldTable& fold)
{
    std::vector<std::size_t> positions(names.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::stable_sort(positions.begin(), positions.end(),
                     [&](std::size_t a, std::size_t b) { return NameLess(names[a], names[b], fold); });
    return positions;
}

std::vector<std::size_t> FirstOccurrences(std::span<const std::string_view> names, const FoldTable& fold)
{
    const std::vector<std::size_t> sorted = SortedByName(names, fold);
    std::vector<std::size_t> first(names.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const bool repeat = i > 0 && NamesEqual(names[sorted[i]], names[sorted[i - 1]], fold);
        // Example: "a", "B", "A", "b" sort to positions 0, 2, 1, 3, which gives first = 0, 1, 0,
        // 1.
        first[sorted[i]] = repeat ? first[sorted[i - 1]] : sorted[i];
    }
    return first;
}

std::optional<std::size_t> FirstOccurrence(std::span<const std::size_t> sorted, std::span<const std::string_view> names,
                                           std::string_view name, const FoldTable& fold)
{
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), name, [&](std::size_t at, std::string_view wanted) {
        return NameLess(names[at], wanted, fold);
    });
    // lower_bound lands on the first name not less than name, which may be a larger one; only an
    // equal name counts.
    if (found == sorted.end() || !NamesEqual(names[*found], name, fold))
        return std::nullopt;
    return *found;
}

} // namespace hohmodar
