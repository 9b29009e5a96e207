/*
 * Reads the whole profile text once into flat lists: each header's name with the index of its
 * first key line, and every key and value. A section lookup goes through the name-sorted header
 * positions to the first header of that name. Its key lines are the range from its start to the
 * next header's start.
 */
#include "profile/parsed_profile.h"

#include <span>

#include "profile/name_order.h"

namespace hohmodar {

ParsedProfile::ParsedProfile(std::string_view text, const FoldTable& fold) : fold_(fold)
{
    // Room for as many key lines as the text could hold ("k=" and a break), so the lists never move:
    // the room no line takes is never touched, and costs nothing.
    keys_.reserve(text.size() / 3 + 1);
    values_.reserve(text.size() / 3 + 1);
    sectionNames_.emplace_back();
    firstKeys_.push_back(0);
    ReadProfileLines(text, [this](const ProfileLine& line) {
        if (line.kind == ProfileLine::Kind::Header) {
            sectionNames_.push_back(line.section);
            firstKeys_.push_back(keys_.size());
        } else {
            keys_.push_back(line.key);
            values_.push_back(line.value);
        }
    });
    // This closing start makes firstKeys_[s + 1] the end of section s, the last section included.
    firstKeys_.push_back(keys_.size());

    sectionOrder_ = SortedByName(sectionNames_, fold_);
}

std::optional<std::size_t> ParsedProfile::FindSection(std::string_view name) const
{
    return FirstOccurrence(sectionOrder_, sectionNames_, name, fold_);
}

std::optional<std::string_view> ParsedProfile::Find(std::string_view section, std::string_view key) const
{
    const auto s = FindSection(section);
    if (!s)
        return std::nullopt;
    // Only the first header of the name is searched, so key lines under a repeated header are
    // never found.
    for (std::size_t k = firstKeys_[*s]; k < firstKeys_[*s + 1]; ++k)
        if (NamesEqual(keys_[k], key, fold_))
            return values_[k];
    return std::nullopt;
}

std::vector<ProfileEntry> ParsedProfile::Listing(std::string_view section) const
{
    std::vector<ProfileEntry> listing;
    const auto s = FindSection(section);
    if (!s)
        return listing;
    const std::span<const std::string_view> keys = std::span(keys_).subspan(firstKeys_[*s], firstKeys_[*s + 1] - firstKeys_[*s]);
    const std::span<const std::string_view> values = std::span(values_).subspan(firstKeys_[*s], keys.size());
    const std::vector<std::size_t> first = FirstOccurrences(keys, fold_);
    const std::size_t listed = ListedKeyCount(keys);
    listing.reserve(listed);
    for (std::size_t k = 0; k < listed; ++k)
        listing.push_back(ProfileEntry{keys[k], values[first[k]]});
    return listing;
}

} // namespace hohmodar
