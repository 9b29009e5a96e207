#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hohmodar {

// An event file from a plain list, the form a person writes one in (and the bundled packs are kept in):
// UTF-8 text; blank lines and lines that begin with "#" say nothing; "[Name]" starts a section; every
// other line is an entry: its key, a blank, and its text. The entries of one key in one section become
// one value, joined with "%n" in the order they stand, since the day report shows the first value of
// a repeated key every time; a section named again goes on with its first occurrence. Sections and
// keys keep the order in which they first stand. An entry the program would not read back as it
// stands is left out, with its line and why.
struct EventListOmitted {
    std::size_t line = 0;
    std::string reason;
};

struct EventListImport {
    std::string eventFile; // narrow text, ready to be written
    std::size_t sections = 0;
    std::size_t keys = 0;
    std::size_t entries = 0;
    std::size_t replaced = 0; // characters that became "?"
    std::vector<EventListOmitted> omitted;
};

EventListImport ImportEventList(std::string_view utf8, unsigned codePage);

// The same over a file read a piece at a time, so that what is held is about what is written; a line
// longer than kMaxSourceLine bytes (packs/file_lines.h) is left out. Raises EFOpenError when the file
// cannot be read.
EventListImport ImportEventListFile(const std::filesystem::path& path, unsigned codePage);

} // namespace hohmodar
