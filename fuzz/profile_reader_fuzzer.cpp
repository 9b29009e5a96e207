// Random file bytes through the profile reader: every section listed, every key read back, once from
// a document read whole and once from one read on demand. Then one write, whose result must read
// back with the new value and with every other section and key as it was, which holds the reader and
// the writer to the same dialect.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string_view>
#include <string>
#include <vector>

#include "profile/profile_reader.h"
#include "profile/profile_writer.h"

namespace {

using hohmodar::ProfileDocument;
using hohmodar::ProfileEntry;
using hohmodar::ProfileSection;

constexpr unsigned kCodePage = 1251;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

using Listing = std::vector<std::pair<std::string, std::string>>;

Listing ListingOf(const ProfileSection& section)
{
    Listing listing;
    for (const ProfileEntry& entry : section.Entries()) {
        const ProfileEntry* first = section.Find(entry.key);
        Check(first != nullptr && first <= &entry);
        listing.emplace_back(entry.key, first->value);
    }
    return listing;
}

// Asks a document read on demand what the whole one knows, each section's last key first.
void CompareOnDemand(const std::string& bytes, ProfileDocument& whole)
{
    const std::string_view probe = "\x01no such name";
    const auto lazy = hohmodar::ReadProfile(bytes, kCodePage);
    for (const ProfileSection& section : whole.Sections()) {
        const ProfileSection* found = lazy->Find(section.Name());
        Check(found != nullptr && found->Name() == section.Name());
        for (auto entry = section.Entries().rbegin(); entry != section.Entries().rend(); ++entry) {
            const ProfileEntry* answer = lazy->Find(*found, entry->key);
            Check(answer != nullptr && answer->value == section.Find(entry->key)->value);
        }
        Check((lazy->Find(*found, probe) == nullptr) == (section.Find(probe) == nullptr));
        Check(ListingOf(lazy->Whole(*found)) == ListingOf(section));
    }
    Check((lazy->Find(probe) == nullptr) == (whole.Find(probe) == nullptr));
}

// The section and key to write: an existing pair, a new key in an existing section, or the setting.
std::pair<std::string, std::string> Target(ProfileDocument& document, std::size_t choice)
{
    const auto& sections = document.Sections();
    const ProfileSection& section = sections[choice % sections.size()];
    switch (choice / sections.size() % 3) {
    case 0:
        if (!section.Entries().empty())
            return {std::string(section.Name()), std::string(section.Entries()[choice % section.Entries().size()].key)};
        [[fallthrough]];
    case 1:
        return {std::string(section.Name()), "new_key"};
    default:
        return {"--", "anecs_show"};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto before = hohmodar::ReadProfile(bytes, kCodePage);
    Check(!before->Sections().empty() && before->Sections().front().Name().empty());
    std::vector<Listing> listings;
    for (const ProfileSection& section : before->Sections()) {
        Check(before->Find(section.Name()) == &section);
        listings.push_back(ListingOf(section));
    }
    CompareOnDemand(bytes, *before);

    const auto [sectionName, key] = Target(*before, size);
    const std::string updated = hohmodar::ProfileWithValue(bytes, sectionName, key, "-12345", kCodePage);
    const auto after = hohmodar::ReadProfile(updated, kCodePage);

    after->Sections();
    const ProfileSection* written = after->Find(sectionName);
    Check(written != nullptr);
    const ProfileEntry* entry = written->Find(key);
    Check(entry != nullptr && entry->value == "-12345");
    for (std::size_t i = 0; i < before->Sections().size(); ++i) {
        const ProfileSection& old = before->Sections()[i];
        const ProfileSection* now = after->Find(old.Name());
        Check(now != nullptr);
        Listing expected = listings[i];
        if (now == written) {
            bool replaced = false;
            for (auto& [name, value] : expected)
                if (written->Find(name) == entry) {
                    value = "-12345";
                    replaced = true;
                }
            if (!replaced)
                expected.emplace_back(std::string(entry->key), "-12345");
        }
        Check(ListingOf(*now) == expected);
    }
    return 0;
}
