#include "packs/calendar_import.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string_view>
#include <system_error>

#include "core/narrow_text.h"
#include "core/path_text.h"
#include "core/whole_file.h"
#include "events/church_keys.h"
#include "packs/calendar_dates.h"
#include "packs/file_lines.h"
#include "packs/profile_output.h"
#include "packs/source_text.h"
#include "profile/profile_lines.h"

namespace hohmodar {
namespace {

// Sorts the keys in the order of the year: by month, the fixed days before the rules; then the days
// that move with a feast, which have no month of their own, by feast and in the order of the days.
struct KeyOrder {
    int month = 0; // 13 for the feasts
    int kind = 0;  // 0 a fixed day, 1 a rule; for the feasts, the feast
    int first = 0;
    int second = 0;
    auto operator<=>(const KeyOrder&) const = default;
};

KeyOrder OrderOf(const CalendarDate& date)
{
    if (const auto* day = std::get_if<CalendarDay>(&date))
        return {day->month, 0, day->day, 0};
    if (const auto* feast = std::get_if<CalendarFeast>(&date))
        return {13, static_cast<int>(feast->feast), feast->offset, 0};
    const auto& rule = std::get<CalendarRule>(date);
    // First, second, ... fourth, then fourth from last ... last.
    return {rule.month, 1, rule.occurrence > 0 ? rule.occurrence : 10 + rule.occurrence, rule.weekday};
}

std::string KeyOf(const CalendarDate& date)
{
    if (const auto* feast = std::get_if<CalendarFeast>(&date))
        return ChurchKeyText(ChurchKey{feast->feast, feast->offset, 0, 0});
    char key[32];
    if (const auto* day = std::get_if<CalendarDay>(&date)) {
        std::snprintf(key, sizeof key, "%02d.%02d", day->day, day->month);
    } else {
        const auto& rule = std::get<CalendarRule>(date);
        std::snprintf(key, sizeof key, "WDM%d%d.%02d", rule.weekday, rule.occurrence, rule.month);
    }
    return key;
}

struct Entry {
    KeyOrder order;
    std::string key;
    std::string text; // narrow, its lines joined with "%n"
    std::size_t replaced = 0;
    CalendarOmitted where;
};

class Importer {
public:
    Importer(unsigned codePage, const CalendarIncludeReader& readInclude,
             std::span<const std::filesystem::path> calendarFolders)
        : codePage_(codePage), readInclude_(readInclude), calendarFolders_(calendarFolders)
    {
    }

    // Each file named on the command line starts with UTF-8 and no local names; an included file
    // reads on as if it stood where it is included, with what is set so far, and what it sets holds
    // after it too.
    void Read(const CalendarSource& source)
    {
        Stream stream{std::string("UTF-8"), CalendarNames(codePage_)};
        ReadFile(source.path, source.bytes, source.identity, stream);
    }

    void ReadPath(const std::filesystem::path& path)
    {
        FileLines lines(path);
        // Known by what it is, not by its name: it may have been included already under another one.
        const bool first = std::none_of(diskFiles_.begin(), diskFiles_.end(),
                                        [&](const std::filesystem::path& known) { return Same(known, path); });
        diskFiles_.push_back(path);
        streamed_.push_back(path);
        if (!first)
            return;
        Stream stream{std::string("UTF-8"), CalendarNames(codePage_)};
        ReadLines(path, lines, stream);
    }

    CalendarImport Finish(const std::string& section)
    {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.order < b.order; });
        std::string file;
        AppendProfileSection(file, section);
        for (std::size_t i = 0; i < entries_.size();) {
            std::size_t end = i;
            std::string value;
            std::vector<std::string_view> texts;
            for (; end < entries_.size() && entries_[end].key == entries_[i].key; ++end) {
                const Entry& entry = entries_[end];
                if (std::find(texts.begin(), texts.end(), entry.text) != texts.end()) {
                    ++result_.repeats;
                    continue;
                }
                if (!JoinEntry(value, entry.text)) {
                    Omit(entry.where, std::string(kJoinedTooLong));
                    continue;
                }
                texts.push_back(entry.text);
                result_.replaced += entry.replaced;
                ++result_.entries;
            }
            if (!value.empty()) {
                AppendProfileEntry(file, entries_[i].key, value);
                ++result_.keys;
            }
            i = end;
        }
        result_.eventFile = std::move(file);
        return std::move(result_);
    }

private:
    struct Stream {
        std::string encoding;
        CalendarNames names;
        // The entry a line that begins with a tab goes on with: none, a kept one, or one left out.
        enum class Last { None, Kept, Omitted } last = Last::None;
    };

    struct FileState {
        const std::filesystem::path& path;
        Stream& stream;
    };

    void ReadFile(const std::filesystem::path& path, std::string_view bytes, std::optional<FileIdentity> identity,
                  Stream& stream)
    {
        bool first = identity ? readFiles_.insert(*identity).second
                              : readNames_.insert(PathToUtf8(path.lexically_normal())).second;
        if (identity) {
            first = first && std::none_of(streamed_.begin(), streamed_.end(),
                                          [&](const std::filesystem::path& known) { return Same(known, path); });
            diskFiles_.push_back(path);
        }
        if (!first)
            return;
        TextLines lines(bytes);
        ReadLines(path, lines, stream);
    }

    static bool Same(const std::filesystem::path& a, const std::filesystem::path& b)
    {
        std::error_code error;
        return std::filesystem::equivalent(a, b, error) && !error;
    }

    void ReadLines(const std::filesystem::path& path, LineSource& lines, Stream& stream)
    {
        ++result_.files;
        chain_.push_back(path);
        struct Leave {
            std::vector<std::filesystem::path>& chain;
            ~Leave() { chain.pop_back(); }
        } leave{chain_};
        FileState state{path, stream};
        SourceLine source;
        bool inComment = false;
        while (lines.Next(source)) {
            const std::string line = WithoutComments(source.text, inComment);
            if (source.cut) {
                Omit(CalendarOmitted{PathToUtf8(path), source.number, Shown(line, state), {}},
                     "a line longer than " + std::to_string(kMaxSourceLine) + " bytes");
                stream.last = Stream::Last::Omitted;
                continue;
            }
            Line(state, source.number, line);
        }
    }

    // Drops "/* ... */", which may span lines.
    static std::string WithoutComments(std::string_view line, bool& inComment)
    {
        std::string kept;
        std::size_t at = 0;
        while (at < line.size()) {
            if (inComment) {
                const std::size_t close = line.find("*/", at);
                if (close == std::string_view::npos)
                    return kept;
                inComment = false;
                at = close + 2;
                continue;
            }
            const std::size_t open = line.find("/*", at);
            kept.append(line.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
            if (open == std::string_view::npos)
                break;
            inComment = true;
            at = open + 2;
        }
        return kept;
    }

    std::string Narrow(std::string_view bytes, const FileState& state, std::size_t* replaced) const
    {
        return SourceToNarrow(bytes, state.stream.encoding, replaced, codePage_);
    }

    // What a message shows of a line: enough to find it, never a line of any length. Four bytes a
    // character are enough of any encoding to fill the shown length.
    std::string Shown(std::string_view line, const FileState& state) const
    {
        std::string shown = Narrow(line.substr(0, 4 * kShownLineLength), state, nullptr);
        if (shown.size() > kShownLineLength || line.size() > 4 * kShownLineLength) {
            shown.resize(std::min(shown.size(), kShownLineLength));
            shown += Utf8ToNarrow("\u2026", nullptr, codePage_);
        }
        return shown;
    }

    void Omit(CalendarOmitted where, std::string reason)
    {
        where.reason = std::move(reason);
        result_.omitted.push_back(std::move(where));
    }

    void Line(FileState& state, std::size_t number, std::string_view line)
    {
        const std::string_view trimmed = TrimProfileBlanks(line);
        if (trimmed.empty())
            return;
        const CalendarOmitted where{PathToUtf8(state.path), number, Shown(line, state), {}};
        if (trimmed.front() == '#') {
            Directive(state, where, trimmed.substr(1));
            return;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            Setting(state, where, trimmed);
            return;
        }
        std::size_t replaced = 0;
        const std::string text(TrimProfileBlanks(Narrow(line.substr(tab + 1), state, &replaced)));
        const std::string datePart = Narrow(TrimProfileBlanks(line.substr(0, tab)), state, nullptr);
        if (datePart.empty()) {
            Continuation(state, where, text, replaced);
            return;
        }
        const CalendarDate date = ReadCalendarDate(datePart, state.stream.names);
        if (const auto* omission = std::get_if<CalendarOmission>(&date)) {
            Omit(where, omission->reason);
            state.stream.last = Stream::Last::Omitted;
            return;
        }
        if (const auto* feast = std::get_if<CalendarFeast>(&date); feast && FeastYearsLeft({feast->feast, feast->offset, 0, 0}).first) {
            // calendar(1) shows such a day in the year before or after; the day report never would.
            Omit(where, "a day counted from a feast that leaves the feast's year in some years");
            state.stream.last = Stream::Last::Omitted;
            return;
        }
        if (text.empty()) {
            Omit(where, "no text");
            state.stream.last = Stream::Last::Omitted;
            return;
        }
        entries_.push_back(Entry{OrderOf(date), KeyOf(date), text, replaced, where});
        state.stream.last = Stream::Last::Kept;
    }

    void Continuation(FileState& state, const CalendarOmitted& where, const std::string& text, std::size_t replaced)
    {
        if (state.stream.last == Stream::Last::None) {
            Omit(where, "a continued line with no entry above it");
        } else if (state.stream.last == Stream::Last::Kept && !text.empty()) {
            Entry& entry = entries_.back();
            entry.text.append(kEntryBreak).append(text);
            entry.replaced += replaced;
        }
    }

    void Setting(FileState& state, const CalendarOmitted& where, std::string_view setting)
    {
        const std::size_t equals = setting.find('=');
        if (equals == std::string_view::npos) {
            Omit(where, "no tab between the date and the text");
            return;
        }
        const std::string_view name = TrimProfileBlanks(setting.substr(0, equals));
        const std::string_view value = TrimProfileBlanks(setting.substr(equals + 1));
        if (name == "LANG") {
            const std::size_t dot = value.find('.');
            std::string encoding = dot == std::string_view::npos ? "UTF-8" : std::string(value.substr(dot + 1));
            if (const std::size_t at = encoding.find('@'); at != std::string::npos)
                encoding.resize(at);
            if (SourceEncodingFit(encoding) != EncodingFit::Fits) {
                Omit(where, "an encoding that cannot be read here; the lines are read as UTF-8");
                encoding = "UTF-8";
            }
            state.stream.encoding = encoding;
            return;
        }
        state.stream.names.AddAlias(name, Narrow(value, state, nullptr));
    }

    void Directive(FileState& state, const CalendarOmitted& where, std::string_view directive)
    {
        directive = TrimProfileBlanks(directive);
        if (!directive.starts_with("include"))
            return; // #define, #ifndef, #endif, ...: include guards and the like
        std::string_view name = TrimProfileBlanks(directive.substr(7));
        if (name.size() < 2 || !((name.front() == '<' && name.back() == '>') || (name.front() == '"' && name.back() == '"'))) {
            Omit(where, "an include without a file name in <> or \"\"");
            return;
        }
        const std::filesystem::path included = PathFromUtf8(name.substr(1, name.size() - 2));
        // A name that is absolute or climbs with ".." could reach any file of the machine and show its
        // lines: such a name is no calendar. On Windows "/x" is not absolute (it is on the current
        // drive) and "C:x" is not either (it is on drive C): both leave the folder all the same.
        const std::filesystem::path normal = included.lexically_normal();
        if (included.is_absolute() || included.has_root_directory() || included.has_root_name() || normal.empty() || *normal.begin() == "..") {
            Omit(where, "an include that leads out of the including file's folder and the calendar folder");
            return;
        }
        if (chain_.size() >= kMaxIncludeDepth) {
            std::string names;
            for (const std::filesystem::path& file : chain_)
                names += PathToUtf8(file) + " -> ";
            Omit(where, "includes nested deeper than " + std::to_string(kMaxIncludeDepth) + " files: " + names +
                            std::string(name.substr(1, name.size() - 2)));
            return;
        }
        std::vector<std::filesystem::path> folders{state.path.parent_path()};
        folders.insert(folders.end(), calendarFolders_.begin(), calendarFolders_.end());
        for (const std::filesystem::path& folder : folders) {
            const std::filesystem::path candidate = folder / normal;
            if (const auto bytes = readInclude_(candidate)) {
                ReadFile(candidate, bytes->View(), bytes->Identity(), state.stream);
                state.stream.last = Stream::Last::None; // a tab line after it does not go on with the included file
                return;
            }
        }
        Omit(where, "an included file that cannot be found or read");
    }

    unsigned codePage_;
    const CalendarIncludeReader& readInclude_;
    std::span<const std::filesystem::path> calendarFolders_;
    std::set<FileIdentity> readFiles_;
    std::set<std::string> readNames_;
    std::vector<std::filesystem::path> diskFiles_; // the files read from the disk, by the names they were read by
    std::vector<std::filesystem::path> streamed_;  // those of them read a piece at a time
    std::vector<std::filesystem::path> chain_; // the files being read, the outermost first
    std::vector<Entry> entries_;
    CalendarImport result_;
};

} // namespace

std::optional<FileBytes> ReadCalendarFile(const std::filesystem::path& path)
{
    return ReadFileIfReadable(path);
}

CalendarImport ImportCalendar(std::span<const CalendarSource> sources, const std::string& section, unsigned codePage,
                              const CalendarIncludeReader& readInclude,
                              std::span<const std::filesystem::path> calendarFolders)
{
    Importer importer(codePage, readInclude, calendarFolders);
    for (const CalendarSource& source : sources)
        importer.Read(source);
    return importer.Finish(section);
}

} // namespace hohmodar

namespace hohmodar {

CalendarImport ImportCalendarFiles(std::span<const std::filesystem::path> files, const std::string& section,
                                   unsigned codePage, const CalendarIncludeReader& readInclude,
                                   std::span<const std::filesystem::path> calendarFolders)
{
    Importer importer(codePage, readInclude, calendarFolders);
    for (const std::filesystem::path& file : files)
        importer.ReadPath(file);
    return importer.Finish(section);
}

} // namespace hohmodar
