#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace hohmodar {

// Maps each byte of a code page to its lower-case form, for ASCII and for the Cyrillic letters the
// code page holds; every other byte maps to itself. Section and key names are compared through it.
using FoldTable = std::array<unsigned char, 256>;

// Built once per code page from the code page's own characters, so no letter table is written here.
const FoldTable& FoldTableFor(unsigned codePage);

bool NamesEqual(std::string_view a, std::string_view b, const FoldTable& fold);
std::size_t NameHash(std::string_view name, const FoldTable& fold);

} // namespace hohmodar
