#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "profile/name_fold.h"

namespace hohmodar {

// Finds the first of several names that equals a given one without regard to letter case, in
// constant time on average, so that listing a section stays linear in its size.
class NameIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    explicit NameIndex(const FoldTable& fold) : fold_(&fold) {}

    void Reserve(std::size_t names);

    // Records the name under id unless an equal name is recorded already; tells whether it was new.
    // The name's characters must outlive the index.
    bool Insert(std::string_view name, std::size_t id) { return Record(name, id) == id; }

    // The id recorded for the name: the given one when the name is new.
    std::size_t Record(std::string_view name, std::size_t id);

    std::size_t Find(std::string_view name) const;

private:
    // Small slots keep the table in cache: the place of the name plus one, and its hash's low bits.
    struct Slot {
        std::uint32_t place = 0;
        std::uint32_t hash = 0;
    };

    std::size_t Probe(std::string_view name, std::size_t hash) const;
    void Rehash(std::size_t slots);

    const FoldTable* fold_;
    std::vector<Slot> slots_;
    std::vector<std::string_view> names_;
    std::vector<std::size_t> ids_;
};

} // namespace hohmodar
