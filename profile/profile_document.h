#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profile/name_fold.h"
#include "profile/name_index.h"
#include "profile/profile_file.h"

namespace hohmodar {

class ProfileReader; // profile/profile_reader.h

// One key line of a section, as the reader understood it.
struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};

// A section's key lines in file order, from the first occurrence of its header only.
class ProfileSection {
public:
    ProfileSection(std::string_view name, const FoldTable& fold) : name_(name), fold_(&fold), index_(fold) {}

    std::string_view Name() const { return name_; }
    const std::vector<ProfileEntry>& Entries() const { return entries_; }

    void Add(std::string_view key, std::string_view value);

    // The entry of the key's first occurrence among the entries read so far, or nullptr.
    const ProfileEntry* Find(std::string_view key) const;

    // The first occurrence of the key of entry i.
    const ProfileEntry& FirstOccurrence(std::size_t i) const;

private:
    void BuildIndex() const;

    // Most objects answer one read (each command makes its own), for which a scan costs less than
    // an index; the index is built at the second lookup, so many lookups stay linear in all.
    std::string_view name_;
    const FoldTable* fold_;
    std::vector<ProfileEntry> entries_;
    mutable NameIndex index_;
    mutable std::vector<std::size_t> first_; // with the index: where each entry's key first occurs
    mutable std::size_t lookups_ = 0;
};

// A profile file as narrow text and the sections read from it. The text is read as far as the
// questions asked need: a key read stops at its key, a listing at the end of its section, as the
// profile functions of Windows do; nothing is read twice. Names and values point into the text, so a
// document stays where it was made.
class ProfileDocument {
public:
    ProfileDocument(std::string text, const FoldTable& fold);
    ProfileDocument(FileBytes text, const FoldTable& fold);
    ~ProfileDocument();
    ProfileDocument(const ProfileDocument&) = delete;
    ProfileDocument& operator=(const ProfileDocument&) = delete;

    std::string_view Text() const { return text_; }
    const FoldTable& Fold() const { return *fold_; }

    // The first occurrence of the section, or nullptr when the file has none.
    const ProfileSection* Find(std::string_view section);

    // The key's first occurrence in the section, or nullptr.
    const ProfileEntry* Find(const ProfileSection& section, std::string_view key);

    // The section with all its entries.
    const ProfileSection& Whole(const ProfileSection& section);

    // Every section, in the order of their first headers; the first one has the empty name and holds
    // the lines before any header.
    const std::deque<ProfileSection>& Sections();

    // For the reader: starts a section unless one of that name exists; gives the new section, or
    // nullptr for a repeat. Sections never move once made.
    ProfileSection* AddSection(std::string_view name);

private:
    std::string ownText_;
    FileBytes ownBytes_;
    std::string_view text_; // one of the two
    const FoldTable* fold_;
    std::deque<ProfileSection> sections_;
    NameIndex index_;
    std::unique_ptr<ProfileReader> reader_;
};

} // namespace hohmodar
