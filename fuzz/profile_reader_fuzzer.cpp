// Random file bytes through the profile reader, its answers held to the dialect's plain definition:
// the first occurrence of a section, and in it the first occurrence of a key, found by looking at
// every line in turn. Then one write, whose result must read back with the new value and every other
// answer as it was, which holds the reader and the writer to the same dialect.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/name_fold.h"
#include "profile/parsed_profile.h"
#include "profile/profile_encoding.h"
#include "profile/profile_reader.h"
#include "profile/profile_writer.h"

namespace {

using namespace hohmodar;

constexpr unsigned kCodePage = 1251;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> lines; // key and the value of its first occurrence
};

// What the file says, by the definition: repeated sections dropped, each key line with its first value.
std::vector<Section> Definition(std::string_view text, const FoldTable& fold)
{
    std::vector<Section> sections(1);
    bool skipping = false;
    ReadProfileLines(text, [&](const ProfileLine& line) {
        if (line.kind == ProfileLine::Kind::Header) {
            skipping = false;
            for (const Section& section : sections)
                skipping = skipping || NamesEqual(section.name, line.section, fold);
            if (!skipping)
                sections.push_back(Section{std::string(line.section), {}});
            return;
        }
        if (skipping)
            return;
        std::string value(line.value);
        for (const auto& [key, first] : sections.back().lines)
            if (NamesEqual(key, line.key, fold)) {
                value = first;
                break;
            }
        sections.back().lines.emplace_back(line.key, value);
    });
    return sections;
}

std::string TextOf(const std::string& bytes)
{
    const auto decoded = DecodedProfileText(bytes, kCodePage);
    return decoded ? *decoded : bytes;
}

// The parsed file answers every read and listing as the definition does.
void CheckReads(const std::string& text, const std::vector<Section>& definition, const FoldTable& fold)
{
    const ParsedProfile parsed(text, fold);
    for (const Section& section : definition) {
        std::vector<ProfileEntry> listed;
        std::vector<std::string_view> keys;
        for (const auto& [key, value] : section.lines) {
            const auto found = parsed.Find(section.name, key);
            Check(found && *found == value);
            listed.push_back(ProfileEntry{key, value});
            keys.push_back(key);
        }
        listed.resize(ListedKeyCount(keys));
        Check(parsed.Listing(section.name) == listed);
        Check(!parsed.Find(section.name, "\x01no such key"));
    }
    Check(!parsed.Find("\x01no such section", "k"));
}

// The section and key to write: an existing pair, a new key in an existing section, or the setting.
std::pair<std::string, std::string> Target(const std::vector<Section>& sections, std::size_t choice)
{
    const Section& section = sections[choice % sections.size()];
    switch (choice / sections.size() % 3) {
    case 0:
        if (!section.lines.empty())
            return {section.name, section.lines[choice % section.lines.size()].first};
        [[fallthrough]];
    case 1:
        return {section.name, "new_key"};
    default:
        return {"--", "anecs_show"};
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FoldTable& fold = FoldTableFor(kCodePage);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string text;
    try {
        text = TextOf(bytes);
    } catch (...) {
        return 0; // text the converter cannot decode, which the reader takes for an empty file
    }
    const std::vector<Section> before = Definition(text, fold);
    CheckReads(text, before, fold);

    const auto [sectionName, key] = Target(before, size);
    const std::string updated = ProfileWithValue(bytes, sectionName, key, "-12345", kCodePage);
    const std::string updatedText = TextOf(updated);
    const ParsedProfile after(updatedText, fold);
    Check(after.Find(sectionName, key) == std::optional<std::string_view>("-12345"));
    for (const Section& section : before)
        for (const auto& [name, value] : section.lines)
            if (!(NamesEqual(section.name, sectionName, fold) && NamesEqual(name, key, fold)))
                Check(after.Find(section.name, name) == std::optional<std::string_view>(value));
    CheckReads(updatedText, Definition(updatedText, fold), fold);
    return 0;
}
