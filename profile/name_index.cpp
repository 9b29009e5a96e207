/*
 * A case-insensitive hash table of names, using open addressing and linear probing over a
 * power-of-two slot array kept at most half full. Names and ids live in parallel vectors in
 * insertion order. A slot holds a name's place plus one and its hash, so Probe compares hashes
 * before names.
 */
#include "profile/name_index.h"

namespace hohmodar {

void NameIndex::Reserve(std::size_t names)
{
    std::size_t slots = 16;
    // Example: 20 names give 16, then 32, then 64 slots.
    while (slots < names * 2)
        slots *= 2;
    if (slots > slots_.size())
        Rehash(slots);
    names_.reserve(names);
    ids_.reserve(names);
}

std::size_t NameIndex::Record(std::string_view name, std::size_t id)
{
    if ((names_.size() + 1) * 2 > slots_.size())
        Rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const std::size_t hash = NameHash(name, *fold_);
    const std::size_t at = Probe(name, hash);
    // An equal name is recorded already, and its id is kept, so the first recorded id stands.
    if (slots_[at].place != 0)
        return ids_[slots_[at].place - 1];
    names_.push_back(name);
    ids_.push_back(id);
    slots_[at] = Slot{static_cast<std::uint32_t>(names_.size()), static_cast<std::uint32_t>(hash)};
    return id;
}

std::size_t NameIndex::Find(std::string_view name) const
{
    if (slots_.empty())
        return kNone;
    const Slot& slot = slots_[Probe(name, NameHash(name, *fold_))];
    return slot.place == 0 ? kNone : ids_[slot.place - 1];
}

// The slot that holds the name, or the empty slot where it would go.
std::size_t NameIndex::Probe(std::string_view name, std::size_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    // Half the slots stay empty, so the probe always meets one and ends.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.place == 0 ||
            (slot.hash == static_cast<std::uint32_t>(hash) && NamesEqual(names_[slot.place - 1], name, *fold_)))
            return at;
    }
}

void NameIndex::Rehash(std::size_t slots)
{
    std::vector<Slot> old(slots);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.place == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (slots_[at].place != 0)
            at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

} // namespace hohmodar
