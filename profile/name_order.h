#pragma once
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "profile/name_fold.h"

namespace hohmodar {

// Where the first occurrence of a name stands among names in file order. The positions are sorted by
// their names, equal names keeping file order, so a search finds the first occurrence; sorting,
// unlike hashing, has no slow case that a choice of names could reach.

// Sorts positions (indices into names, given in file order) so.
void SortByName(std::span<std::size_t> positions, std::span<const std::string_view> names, const FoldTable& fold);

// For each name, the position of its first occurrence: sorted once, then read off in one sweep.
std::vector<std::size_t> FirstOccurrences(std::span<const std::string_view> names, const FoldTable& fold);

// In positions sorted by SortByName: the first position whose name equals name, or nothing.
std::optional<std::size_t> FirstOccurrence(std::span<const std::size_t> sorted, std::span<const std::string_view> names,
                                           std::string_view name, const FoldTable& fold);

} // namespace hohmodar
