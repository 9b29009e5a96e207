#include "profile/name_index.h"

namespace hohmodar {

bool NameIndex::Insert(std::string_view name, std::size_t id)
{
    if ((used_ + 1) * 2 > slots_.size())
        Grow();
    const std::size_t hash = NameHash(name, *fold_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.id == kNone) {
            slot = Slot{name, hash, id};
            ++used_;
            return true;
        }
        if (slot.hash == hash && NamesEqual(slot.name, name, *fold_))
            return false;
    }
}

std::size_t NameIndex::Find(std::string_view name) const
{
    if (slots_.empty())
        return kNone;
    const std::size_t hash = NameHash(name, *fold_);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.id == kNone)
            return kNone;
        if (slot.hash == hash && NamesEqual(slot.name, name, *fold_))
            return slot.id;
    }
}

void NameIndex::Grow()
{
    std::vector<Slot> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.id == kNone)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].id != kNone)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace hohmodar
