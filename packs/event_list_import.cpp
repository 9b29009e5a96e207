/*
 * Turns a plain list of sections and keyed entries into an event file. Import pulls lines from any
 * LineSource, converts each from UTF-8 to narrow text in the code page, and gathers entries under
 * the section they follow. Sections and keys are looked up through name-folded maps that hold each
 * one's index in its list, so a repeated name reaches its first occurrence and first-seen order is
 * kept. Nothing is written until every line is read, so the whole section list is held at once.
 * ImportEventList and ImportEventListFile differ only in where the lines come from.
 */
#include "packs/event_list_import.h"

#include <map>
#include <optional>

#include "packs/file_lines.h"
#include "packs/profile_output.h"
#include "packs/source_text.h"
#include "profile/name_fold.h"
#include "profile/profile_lines.h"

namespace hohmodar {
namespace {

struct Key {
    std::string name;
    std::string value;
};

using Places = std::map<std::string, std::size_t, NameComparator>; // by name, where in a list

struct Section {
    std::string name;
    std::vector<Key> keys;
    Places places;
};

// Built once from kMaxSourceLine; a cut line gets this reason and is never converted.
const std::string kLongLine = "a line longer than " + std::to_string(kMaxSourceLine) + " bytes";

// Why the reader would not give back the entry as it stands, or nothing.
const char* Unreadable(std::string_view key, std::string_view text, bool inSection)
{
    // The checks run in this order, so a line before any section gets that reason even when its
    // key is also bad. The key always has a first character here, because the trimmed line is not
    // empty and its first character is no blank.
    if (!inSection)
        return "an entry before the first section";
    if (text.empty())
        return "a key without text";
    if (key.find('=') != std::string_view::npos)
        return "a key with \"=\", which the program would read as another key";
    if (key.front() == '[')
        return "a key with \"[\" first, which the program would read as a section";
    if (key.front() == ';')
        return "a key with \";\" first, which the program would read as a comment";
    return nullptr;
}

EventListImport Import(LineSource& lines, unsigned codePage)
{
    const FoldTable& fold = FoldTableFor(codePage);
    EventListImport result;
    std::vector<Section> sections;
    // Section names are compared through the code page's fold table, so names that fold alike
    // share one section.
    Places sectionPlaces{NameComparator{&fold}};
    std::optional<std::size_t> current; // the section the entries go into
    SourceLine source;
    while (lines.Next(source)) {
        const std::size_t number = source.number;
        if (source.cut) {
            result.omitted.push_back(EventListOmitted{number, kLongLine});
            continue;
        }
        std::size_t replaced = 0;
        const std::string narrow = SourceToNarrow(source.text, "UTF-8", &replaced, codePage);
        const std::string_view line = TrimProfileBlanks(narrow);
        // Blank and comment lines are skipped before their replaced characters are added; left-out
        // entries still add theirs.
        if (line.empty() || line.front() == '#')
            continue;
        result.replaced += replaced;
        if (line.front() == '[' && line.back() == ']') {
            // The reader heeds only a section's first occurrence, so a repeated one goes on with it.
            const std::string name(TrimProfileBlanks(line.substr(1, line.size() - 2)));
            // The new section's index is sections.size() only because push_back follows at once.
            const auto [place, added] = sectionPlaces.try_emplace(name, sections.size());
            if (added)
                sections.push_back(Section{name, {}, Places(NameComparator{&fold})});
            current = place->second;
            continue;
        }
        // The key ends at the first space or tab. For example, "01.05  May Day" gives the key
        // "01.05" and the text "May Day"; a line with no blank keeps empty text and is left out as
        // a key without text.
        const std::size_t blank = line.find_first_of(" \t");
        const std::string_view key = line.substr(0, blank);
        const std::string_view text = blank == std::string_view::npos ? std::string_view() : TrimProfileBlanks(line.substr(blank));
        if (const char* reason = Unreadable(key, text, current.has_value())) {
            result.omitted.push_back(EventListOmitted{number, reason});
            continue;
        }
        Section& section = sections[*current];
        const auto [place, added] = section.places.try_emplace(std::string(key), section.keys.size());
        if (added)
            section.keys.push_back(Key{std::string(key), {}});
        // When joining fails, the entry is left out and the value keeps what it had. A key whose
        // every entry failed stays empty and is skipped below.
        if (!JoinEntry(section.keys[place->second].value, text)) {
            result.omitted.push_back(EventListOmitted{number, std::string(kJoinedTooLong)});
            continue;
        }
        ++result.entries;
    }

    // Sections are written in first-seen order, one blank line between them. A section whose keys
    // all stayed empty is still written as a bare header and counted in sections.
    for (const Section& section : sections) {
        if (!result.eventFile.empty())
            result.eventFile += "\r\n";
        AppendProfileSection(result.eventFile, section.name);
        for (const Key& key : section.keys) {
            if (key.value.empty()) // its only entries were too long
                continue;
            AppendProfileEntry(result.eventFile, key.name, key.value);
            ++result.keys;
        }
    }
    result.sections = sections.size();
    return result;
}

} // namespace

EventListImport ImportEventList(std::string_view utf8, unsigned codePage)
{
    TextLines lines(utf8);
    return Import(lines, codePage);
}

EventListImport ImportEventListFile(const std::filesystem::path& path, unsigned codePage)
{
    FileLines lines(path);
    return Import(lines, codePage);
}

} // namespace hohmodar
