#pragma once
#include <string_view>
#include <vector>

namespace hohmodar {

// The lines of a text read whole: a break is CR LF, a lone CR or a lone LF; a break at the very end
// adds no empty line; a NUL byte ends the text. The views point into text.
std::vector<std::string_view> SplitSourceLines(std::string_view text);

} // namespace hohmodar
