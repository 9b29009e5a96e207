#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "profile/name_fold.h"
#include "profile/name_index.h"

namespace hohmodar {

// One key line of a section, as the reader understood it.
struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};

// A section's key lines in file order, from the first occurrence of its header only.
class ProfileSection {
public:
    ProfileSection(std::string_view name, const FoldTable& fold) : name_(name), index_(fold) {}

    std::string_view Name() const { return name_; }
    const std::vector<ProfileEntry>& Entries() const { return entries_; }

    void Add(std::string_view key, std::string_view value);

    // The entry of the key's first occurrence, or nullptr.
    const ProfileEntry* Find(std::string_view key) const;

private:
    std::string_view name_;
    std::vector<ProfileEntry> entries_;
    NameIndex index_;
};

// A profile file as narrow text and the sections read from it. Names and values point into the text,
// so a document stays where it was made.
class ProfileDocument {
public:
    ProfileDocument(std::string text, const FoldTable& fold);
    ProfileDocument(const ProfileDocument&) = delete;
    ProfileDocument& operator=(const ProfileDocument&) = delete;

    const std::string& Text() const { return text_; }
    const FoldTable& Fold() const { return *fold_; }

    // Sections in the order of their first headers (the reader starts with the one with the empty
    // name, which holds the lines before any header).
    const std::vector<ProfileSection>& Sections() const { return sections_; }
    const ProfileSection* Find(std::string_view section) const;

    // Starts a section unless one of that name exists; gives the new section, or nullptr for a repeat.
    ProfileSection* AddSection(std::string_view name);

private:
    std::string text_;
    const FoldTable* fold_;
    std::vector<ProfileSection> sections_;
    NameIndex index_;
};

} // namespace hohmodar
