#pragma once
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "profile/name_fold.h"
#include "profile/profile_reader.h"

namespace hohmodar {

// Profile text read as the dialect of profile/profile_reader.h has it, in one pass: what a string read
// and a section listing answer. Names and values point into the text, which must outlive the object.
// A string read looks through its section's lines, which costs less than ordering them for the one
// or few reads a command makes; a listing orders them, since it wants every line's first occurrence.
class ParsedProfile {
public:
    ParsedProfile(std::string_view text, const FoldTable& fold);

    // The value of the key's first occurrence in the section's first occurrence, uncut; nothing when
    // the section or the key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // The key lines of the section's first occurrence that its listing holds, in file order, each with
    // the (uncut) value of its key's first occurrence.
    std::vector<ProfileEntry> Listing(std::string_view section) const;

private:
    std::optional<std::size_t> FindSection(std::string_view name) const;

    const FoldTable& fold_;
    // Every header, a repeated one too, with the first of its key lines; [0] is the section with the
    // empty name that the lines before the first header form.
    std::vector<std::string_view> sectionNames_;
    std::vector<std::size_t> firstKeys_; // one more than sections: the end of the last one
    std::vector<std::string_view> keys_;
    std::vector<std::string_view> values_;
    std::vector<std::size_t> sectionOrder_; // sectionNames_ sorted by name (profile/name_order.h)
};

} // namespace hohmodar
