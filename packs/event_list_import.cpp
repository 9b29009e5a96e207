#include "packs/event_list_import.h"

#include <map>

#include "core/narrow_text.h"
#include "packs/profile_output.h"
#include "profile/name_fold.h"
#include "profile/profile_lines.h"

namespace hohmodar {
namespace {

struct Key {
    std::string name;
    std::string value;
};

struct Section {
    std::string name;
    std::vector<Key> keys;
    std::map<std::string, std::size_t, NameComparator> places; // of the keys, by name
};

} // namespace

EventListImport ImportEventList(std::string_view utf8, unsigned codePage)
{
    const FoldTable& fold = FoldTableFor(codePage);
    EventListImport result;
    std::vector<Section> sections;
    LineSplitter lines(utf8);
    LineSpan span;
    std::size_t number = 0;
    while (lines.Next(span)) {
        ++number;
        std::size_t replaced = 0;
        const std::string narrow = Utf8ToNarrow(utf8.substr(span.begin, span.end - span.begin), &replaced, codePage);
        const std::string_view line = TrimProfileBlanks(narrow);
        if (line.empty() || line.front() == '#')
            continue;
        result.replaced += replaced;
        if (line.front() == '[' && line.back() == ']') {
            sections.push_back(Section{std::string(TrimProfileBlanks(line.substr(1, line.size() - 2))), {},
                                       std::map<std::string, std::size_t, NameComparator>(NameComparator{&fold})});
            continue;
        }
        const std::size_t blank = line.find_first_of(" \t");
        const std::string_view key = line.substr(0, blank);
        const std::string_view text = blank == std::string_view::npos ? std::string_view() : TrimProfileBlanks(line.substr(blank));
        const char* reason = sections.empty() ? "an entry before the first section"
                             : text.empty()   ? "a key without text"
                             : key.find('=') != std::string_view::npos
                                 ? "a key with \"=\", which the program would read as another key"
                                 : nullptr;
        if (reason) {
            result.omitted.push_back(EventListOmitted{number, reason});
            continue;
        }
        Section& section = sections.back();
        const auto [place, added] = section.places.try_emplace(std::string(key), section.keys.size());
        if (added)
            section.keys.push_back(Key{std::string(key), std::string(text)});
        else
            section.keys[place->second].value.append("%n").append(text);
        ++result.entries;
    }

    for (const Section& section : sections) {
        if (!result.eventFile.empty())
            result.eventFile += "\r\n";
        AppendProfileSection(result.eventFile, section.name);
        for (const Key& key : section.keys)
            AppendProfileEntry(result.eventFile, key.name, key.value);
        result.keys += section.keys.size();
    }
    result.sections = sections.size();
    return result;
}

} // namespace hohmodar
