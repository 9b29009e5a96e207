#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace hohmodar {

// For each number 0 ... count - 1, the value of the first line "name=value" whose name is that
// number's decimal text; the empty text where no line has it. Built in one pass over the lines, so
// the export stays linear however large the source.
std::vector<std::string_view> FirstValuesByNumber(const std::vector<std::string_view>& lines, std::size_t count);

} // namespace hohmodar
