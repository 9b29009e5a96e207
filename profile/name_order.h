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

// The positions of names (indices in file order) so sorted.
std::vector<std::size_t> SortedByName(std::span<const std::string_view> names, const FoldTable& fold);

// For each name, the position of its first occurrence: sorted once, then read off in one sweep.
std::vector<std::size_t> FirstOccurrences(std::span<const std::string_view> names, const FoldTable& fold);

// In positions from SortedByName: the first position whose name equals name, or nothing.
std::optional<std::size_t> FirstOccurrence(std::span<const std::size_t> sorted, std::span<const std::string_view> names,
                                           std::string_view name, const FoldTable& fold);

} // namespace hohmodar
