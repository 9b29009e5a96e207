#pragma once
#include <string>
#include <string_view>

namespace hohmodar {

// Replaces every occurrence of pattern, scanning left to right and going on after each replacement
// without rescanning it. An empty pattern changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view replacement);

} // namespace hohmodar
