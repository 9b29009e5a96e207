#include "events/event_report.h"

#include "core/narrow_text.h"
#include "core/replace_all.h"
#include "profile/ini_file.h"
#include "profile/name_fold.h"

namespace hohmodar {
namespace {

// The "=" stands a few characters in, so a plain loop beats a library search here.
std::size_t EqualsAt(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && line[at] != '=')
        ++at;
    return at;
}

std::string_view KeyOf(std::string_view line)
{
    return line.substr(0, EqualsAt(line));
}

std::string_view ValueOf(std::string_view line)
{
    const std::size_t equals = EqualsAt(line);
    return equals == line.size() ? std::string_view() : line.substr(equals + 1);
}

// A key that occurs twice stands for its first value. Keys are matched the way the profile reader
// matches them, so both agree on what "the same key" is.
std::string_view FirstValueOf(const std::vector<std::string>& lines, std::size_t index, const FoldTable& fold)
{
    const std::string_view key = KeyOf(lines[index]);
    for (std::size_t i = 0; i < index; ++i)
        if (NamesEqual(KeyOf(lines[i]), key, fold))
            return ValueOf(lines[i]);
    return ValueOf(lines[index]);
}

bool IsBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

// The report's loop over a section's keys and the values that answer for them.
template <typename KeyAt, typename ValueAt>
void AddMatching(ReportView& view, std::size_t count, KeyAt keyAt, ValueAt valueAt, std::string_view heading,
                 TColor color, bool bold, const KeyContext& context)
{
    const std::string today = TodayText(context.clock);
    for (std::size_t i = 0; i < count; ++i) {
        if (!KeyFallsOnToday(keyAt(i), today, context))
            continue;
        const std::string value = ReplaceAll(valueAt(i), "%n", "\r");
        std::string text(heading);
        text += ":\r";
        text += Trimmed(value);
        view.AddLine(text, color, bold);
    }
}

} // namespace

void AddMatchingEvents(ReportView& view, const std::vector<std::string>& sectionLines, std::string_view heading,
                       TColor color, bool bold, const KeyContext& context)
{
    const FoldTable& fold = FoldTableFor(SelectedCodePage());
    AddMatching(
        view, sectionLines.size(), [&](std::size_t i) { return KeyOf(sectionLines[i]); },
        [&](std::size_t i) { return FirstValueOf(sectionLines, i, fold); }, heading, color, bold, context);
}

void ReportEventFile(ReportView& view, const std::filesystem::path& dataFolder, const std::string& fileName,
                     const std::vector<std::string>& sections, std::string_view heading, TColor color, bool bold,
                     const KeyContext& context)
{
    TIniFile file(dataFolder / fileName);
    const std::size_t count = sections.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Views into the file's text: the listing copies no line.
        const std::vector<IniEntry> entries = file.ReadSectionEntries(sections[i]);
        AddMatching(
            view, entries.size(), [&](std::size_t j) { return entries[j].key; },
            [&](std::size_t j) { return entries[j].value; }, heading, color, bold, context);
    }
}

} // namespace hohmodar
