#pragma once
#include <array>
#include <string_view>

namespace hohmodar {

// Maps each byte of a code page to its lower-case form, for ASCII and for the Cyrillic letters the
// code page holds; every other byte maps to itself. Section and key names are compared through it.
using FoldTable = std::array<unsigned char, 256>;

// Built once per code page from the code page's own characters, so no letter table is written here.
const FoldTable& FoldTableFor(unsigned codePage);

// The comparisons of names without regard to letter case.
bool NamesEqual(std::string_view a, std::string_view b, const FoldTable& fold);
bool NameLess(std::string_view a, std::string_view b, const FoldTable& fold);

// NameLess as the order of a standard container.
struct NameComparator {
    using is_transparent = void; // finds by a view as well as by a string
    const FoldTable* fold;
    bool operator()(std::string_view a, std::string_view b) const { return NameLess(a, b, *fold); }
};

} // namespace hohmodar
