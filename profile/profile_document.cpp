/*
 * Reads a profile lazily: the document owns the text and a reader that adds sections and entries
 * as lines are read, and each query reads only until it can answer. Sections are indexed by name
 * as they appear, so repeated headers add nothing. Each section scans its entries for the first
 * lookup and builds its own index from the second.
 */
#include "profile/profile_document.h"

#include "profile/profile_reader.h"

namespace hohmodar {

void ProfileSection::Add(std::string_view key, std::string_view value)
{
    entries_.push_back(ProfileEntry{key, value});
    // Once the index exists, each new entry is recorded too, which keeps one first_ value per
    // entry.
    if (lookups_ > 1)
        first_.push_back(index_.Record(key, entries_.size() - 1));
}

void ProfileSection::BuildIndex() const
{
    // Set first, so that FirstOccurrence and Find never build the index twice.
    lookups_ = 2;
    index_.Reserve(entries_.size());
    first_.reserve(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        first_.push_back(index_.Record(entries_[i].key, i));
}

const ProfileEntry& ProfileSection::FirstOccurrence(std::size_t i) const
{
    if (lookups_ < 2)
        BuildIndex();
    return entries_[first_[i]];
}

const ProfileEntry* ProfileSection::Find(std::string_view key) const
{
    if (lookups_ == 0) {
        ++lookups_;
        for (const ProfileEntry& entry : entries_)
            if (NamesEqual(entry.key, key, *fold_))
                return &entry;
        return nullptr;
    }
    if (lookups_ == 1)
        BuildIndex();
    const std::size_t at = index_.Find(key);
    return at == NameIndex::kNone ? nullptr : &entries_[at];
}

ProfileDocument::ProfileDocument(std::string text, const FoldTable& fold)
    : ownText_(std::move(text)), text_(ownText_), fold_(&fold), index_(fold)
{
    reader_ = std::make_unique<ProfileReader>(*this);
}

ProfileDocument::ProfileDocument(FileBytes text, const FoldTable& fold)
    : ownBytes_(std::move(text)), text_(ownBytes_.View()), fold_(&fold), index_(fold)
{
    reader_ = std::make_unique<ProfileReader>(*this);
}

ProfileDocument::~ProfileDocument() = default;

const ProfileSection* ProfileDocument::Find(std::string_view section)
{
    for (;;) {
        const std::size_t at = index_.Find(section);
        if (at != NameIndex::kNone)
            return &sections_[at];
        const std::size_t known = sections_.size();
        // A repeated header adds no section, so reading goes on until a new section appears, and
        // then the index is asked again.
        while (sections_.size() == known)
            if (!reader_->ReadLine())
                return nullptr;
    }
}

const ProfileEntry* ProfileDocument::Find(const ProfileSection& section, std::string_view key)
{
    if (const ProfileEntry* entry = section.Find(key))
        return entry;
    while (reader_->Reading() == &section) {
        const std::size_t known = section.Entries().size();
        if (!reader_->ReadLine())
            break;
        // The earlier entries were already searched, so only the newly read one needs checking,
        // and a match is the key's first occurrence.
        if (section.Entries().size() > known && NamesEqual(section.Entries().back().key, key, *fold_))
            return &section.Entries().back();
    }
    return nullptr;
}

const ProfileSection& ProfileDocument::Whole(const ProfileSection& section)
{
    while (reader_->Reading() == &section && reader_->ReadLine()) {
    }
    return section;
}

const std::deque<ProfileSection>& ProfileDocument::Sections()
{
    while (reader_->ReadLine()) {
    }
    return sections_;
}

ProfileSection* ProfileDocument::AddSection(std::string_view name)
{
    if (!index_.Insert(name, sections_.size()))
        return nullptr;
    return &sections_.emplace_back(name, *fold_);
}

} // namespace hohmodar
