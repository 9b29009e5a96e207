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

    // Records the name under id unless an equal name is recorded already; tells whether it was new.
    // The name's characters must outlive the index.
    bool Insert(std::string_view name, std::size_t id);

    std::size_t Find(std::string_view name) const;

private:
    struct Slot {
        std::string_view name;
        std::size_t hash = 0;
        std::size_t id = kNone;
    };

    void Grow();

    const FoldTable* fold_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

} // namespace hohmodar
