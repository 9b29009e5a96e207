#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/whole_file.h"

namespace hohmodar {

// calendar(1) files: one entry a line, the date (packs/calendar_dates.h), a tab, the text; a line
// that begins with a tab goes on with the entry above it. "/* */" comments are dropped; "#include"
// reads another file, found in the including one's folder or in a calendar folder, as calendar(1)
// finds it, once however often and by whatever link it is named, at most kMaxIncludeDepth files deep,
// and reads on with what was set before it (a name that would lead out of those folders is left out); the other "#" lines and the "NAME=value"
// settings are no entries, except "LANG=" (its encoding, after the ".", reads the lines after it;
// each file named first reads UTF-8) and the local names of the special dates ("Paskha=Пасха").
struct CalendarSource {
    std::filesystem::path path;
    std::string_view bytes; // they must live while the import runs
    std::optional<FileIdentity> identity = {}; // a file read from the disk, else known by its path
};

// An included file's bytes, or nothing when it cannot be read.
using CalendarIncludeReader = std::function<std::optional<FileBytes>(const std::filesystem::path&)>;

// The reader of included files from the file system.
std::optional<FileBytes> ReadCalendarFile(const std::filesystem::path& path);

// How deep includes may nest: a chain of distinct files deeper than this is a generated trap, no calendar.
inline constexpr std::size_t kMaxIncludeDepth = 32;

// Where calendar(1) keeps the calendars that files include.
inline const std::filesystem::path kSystemCalendarFolder = "/usr/share/calendar";

inline constexpr std::size_t kShownLineLength = 160;

// A line that says something the event file cannot hold, or a file that cannot be read.
struct CalendarOmitted {
    std::string source;
    std::size_t line = 0;
    std::string text; // the line, as narrow text, cut after kShownLineLength characters with "…"
    std::string reason;
};

struct CalendarImport {
    std::string eventFile; // one section of DD.MM, WDM, Paskha and Easter keys, ready to be written
    std::size_t keys = 0;
    std::size_t entries = 0;   // the entries written
    std::size_t files = 0;     // the files read, includes among them
    std::size_t replaced = 0;  // characters of the written entries that became "?"
    std::size_t repeats = 0;   // entries dropped as the same text again on the same day
    std::vector<CalendarOmitted> omitted;
};

// The entries of the sources as the section: one key for each day, rule or day counted from a feast,
// in the order of the year and the feast days after it, its entries joined with "%n" in the order they
// were read, since the day report shows the first value of a repeated key. The section name is narrow
// text; so is everything written.
CalendarImport ImportCalendar(std::span<const CalendarSource> sources, const std::string& section, unsigned codePage,
                              const CalendarIncludeReader& readInclude,
                              std::span<const std::filesystem::path> calendarFolders = {&kSystemCalendarFolder, 1});

// The same over files on the disk, each read a piece at a time so that what is held is about what is
// written (the files they include are read through readInclude); a line longer than kMaxSourceLine
// bytes (packs/file_lines.h) is left out. Raises EFOpenError when a file cannot be read.
CalendarImport ImportCalendarFiles(std::span<const std::filesystem::path> files, const std::string& section,
                                   unsigned codePage, const CalendarIncludeReader& readInclude,
                                   std::span<const std::filesystem::path> calendarFolders = {&kSystemCalendarFolder, 1});

} // namespace hohmodar
