#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace hohmodar {

// Where the lines of a profile file stand: the line grammar the reader runs (profile_lines.h), with
// the line numbers the reader has no use for.
struct ScannedKey {
    std::size_t line = 0; // 1-based
    std::string_view key;
    std::string_view value; // as the reader gives it, before the 2,047-character cut
};

struct ScannedSection {
    std::size_t line = 0; // of the header; 0 for the lines before the first header
    std::string_view name;
    std::vector<ScannedKey> keys; // the key lines, in file order
};

// Every section as it stands in the narrow text, a repeated one as often as it stands; the lines
// before the first header come first, as a section with the empty name. The views point into text.
std::vector<ScannedSection> ScanProfileLines(std::string_view narrowText);

} // namespace hohmodar
