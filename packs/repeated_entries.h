#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "packs/pack_check.h"

namespace hohmodar {

// One entry of an event file as the day report reads it: the key's first line and its value.
struct ReportedEntry {
    std::string file;
    std::string section;
    std::size_t line = 0;
    std::string key;
    std::string value; // narrow text, its entries joined with "%n"
};

// Warnings for entries, given in report order, that say what an earlier one says on the same day of
// the year: the same text, letter case, blanks and punctuation aside, whether in one file or two. Each
// pair is told once, at the later entry.
std::vector<Finding> FindRepeatedEntries(std::span<const ReportedEntry> entries, int year, unsigned codePage);

} // namespace hohmodar
