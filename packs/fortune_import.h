#pragma once
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hohmodar {

// Fortune-cookie files: entries separated by lines that hold a lone "%" (blanks may follow it), in
// an encoding where ASCII characters stand for themselves (UTF-8, KOI8-R, ...).
struct FortuneSource {
    std::string name; // as the user named it, for messages
    std::string bytes;
};

// An entry left out because the profile reader would cut it: a cut anecdote is a broken one. An entry
// with a line longer than kMaxSourceLine bytes (packs/file_lines.h) is one; its length is then what
// was read of it.
struct LongFortune {
    std::string source;
    std::size_t line = 0;   // the entry's first line
    std::size_t length = 0; // characters of its value
};

struct FortuneImport {
    std::string collection; // the anecdote collection's bytes, ready to be written
    std::size_t anecdotes = 0;
    std::size_t replaced = 0;     // characters of the written anecdotes that became "?"
    std::size_t emptySkipped = 0; // entries between two separators that hold only blanks
    std::vector<LongFortune> tooLong;
};

// Every entry of the sources, in order, as anecdotes 0, 1, ...: its line breaks become line marks,
// its text is converted to narrow text in the code page ("?" for what the code page cannot hold),
// its blank lines and blanks at both ends are dropped, and it is stored so that the profile reader
// gives it back unchanged. The encoding must fit (SourceEncodingFit, packs/source_text.h).
FortuneImport ImportFortunes(std::span<const FortuneSource> sources, const std::string& encoding, unsigned codePage);

// The same a source at a time, so that a source's bytes may go before the next is read: what the
// import holds is then about what it writes.
class LineSource;

class FortuneImporter {
public:
    FortuneImporter(std::string encoding, unsigned codePage);
    void Add(const std::string& name, std::string_view bytes);
    // A file read a piece at a time: what is held is an entry, never the file. Raises EFOpenError
    // when it cannot be read (packs/file_lines.h).
    void AddFile(const std::string& name, const std::filesystem::path& path);
    FortuneImport Finish();

private:
    // The entry being read: from its first line that is not blank through its last one, while it may
    // still fit; past that only how long it is.
    struct Pending {
        std::size_t firstLine = 0; // 0 while every line has been blank
        std::string value;         // narrow, its line marks in it, without the blanks it begins with
        std::size_t length = 0;    // of the value, kept or not
        std::size_t trailing = 0;  // blanks at the end of its last line, which go unless a line follows
        std::string blanks;        // the blank lines after that line, each after a line mark
        std::size_t blanksLength = 0;
        std::size_t replaced = 0;
        bool cut = false;
    };

    void Read(const std::string& name, LineSource& lines);
    void Line(std::string_view line, std::size_t number, bool cut);
    void EndEntry(const std::string& source, bool counts);

    std::string encoding_;
    unsigned codePage_;
    std::vector<std::string> values_;
    Pending entry_;
    FortuneImport result_;
};

} // namespace hohmodar
