#include "profile/profile_document.h"

namespace hohmodar {

void ProfileSection::Add(std::string_view key, std::string_view value)
{
    index_.Insert(key, entries_.size());
    entries_.push_back(ProfileEntry{key, value});
}

const ProfileEntry* ProfileSection::Find(std::string_view key) const
{
    const std::size_t at = index_.Find(key);
    return at == NameIndex::kNone ? nullptr : &entries_[at];
}

ProfileDocument::ProfileDocument(std::string text, const FoldTable& fold)
    : text_(std::move(text)), fold_(&fold), index_(fold)
{
}

const ProfileSection* ProfileDocument::Find(std::string_view section) const
{
    const std::size_t at = index_.Find(section);
    return at == NameIndex::kNone ? nullptr : &sections_[at];
}

ProfileSection* ProfileDocument::AddSection(std::string_view name)
{
    if (!index_.Insert(name, sections_.size()))
        return nullptr;
    sections_.emplace_back(name, *fold_);
    return &sections_.back();
}

} // namespace hohmodar
