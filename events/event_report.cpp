/*
 * Writes into a report view the entries of event-file sections whose keys fall on the clock's day.
 * ReportEventFile opens the named file through the lookup and passes each listed section's lines,
 * in order, to AddMatchingEvents. That function tests every key and writes the heading and the
 * value as one line.
 */
#include "events/event_report.h"

#include "core/replace_all.h"
#include "profile/ini_file.h"

namespace hohmodar {
namespace {

bool IsBlankOrControl(char c)
{
    // Every byte up to 32, space, tab, CR and LF included, counts as blank; the unsigned cast
    // keeps bytes of 128 and above, such as Cyrillic letters, out.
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

} // namespace

void AddMatchingEvents(ReportView& view, std::span<const ProfileEntry> sectionLines, std::string_view heading,
                       TColor color, bool bold, const KeyContext& context)
{
    // Today's text is made once for the whole section, not for each line.
    const std::string today = TodayText(context.clock);
    for (const ProfileEntry& line : sectionLines) {
        if (!KeyFallsOnToday(line.key, today, context))
            continue;
        // %n becomes CR before trimming, so a value that ends in %n loses that break.
        const std::string value = ReplaceAll(line.value, "%n", "\r");
        std::string text(heading);
        text += ":\r";
        text += Trimmed(value);
        view.AddLine(text, color, bold);
    }
}

void ReportEventFile(ReportView& view, const FileLookup& dataFiles, const std::string& fileName,
                     const std::vector<std::string>& sections, std::string_view heading, TColor color, bool bold,
                     const KeyContext& context)
{
    TIniFile file(dataFiles.PathOf(fileName));
    const std::size_t count = sections.size();
    for (std::size_t i = 0; i < count; ++i)
        AddMatchingEvents(view, file.ReadSectionValues(sections[i]), heading, color, bold, context);
}

} // namespace hohmodar
