#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profile_lines.h"

namespace hohmodar {

// One line of a source, without its line end, and its number from 1. A cut line is the first
// kMaxSourceLine bytes of a longer one: no entry of a pack can hold such a line.
struct SourceLine {
    std::string_view text; // valid until the next line is asked for
    std::size_t number = 0;
    bool cut = false;
};

// More than any value of a pack (2,047 characters) can take in any encoding, and little to hold.
inline constexpr std::size_t kMaxSourceLine = std::size_t{1} << 20;

// Where an importer takes its lines from: the same line ends (CR LF, LF, CR) whatever the source.
class LineSource {
public:
    virtual ~LineSource() = default;
    virtual bool Next(SourceLine& line) = 0;
};

// The lines of bytes held in memory; none is cut.
class TextLines final : public LineSource {
public:
    explicit TextLines(std::string_view text) : text_(text), splitter_(text) {}
    bool Next(SourceLine& line) override;

private:
    std::string_view text_;
    LineSplitter splitter_;
    std::size_t number_ = 0;
};

// The lines of a regular file, read a piece at a time, so that what is held is one piece and one line
// however large the file is. The file is read as far as it was long when it was opened. A folder, a
// FIFO, a device or a socket is refused with EFOpenError "Cannot open file "<path>". <reason>", as
// ReadWholeFile (core/whole_file.h) refuses them; so is a file that cannot be read.
class FileLines final : public LineSource {
public:
    explicit FileLines(const std::filesystem::path& path, std::size_t bufferSize = std::size_t{1} << 20,
                       std::size_t lineCap = kMaxSourceLine);
    bool Next(SourceLine& line) override;

private:
    bool Fill();

    std::filesystem::path path_;
    std::ifstream file_;
    std::uintmax_t left_ = 0; // bytes still to read of the length the file had
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t filled_ = 0;
    std::size_t cap_;
    std::string line_;
    std::size_t number_ = 0;
    bool afterCr_ = false; // the last line ended with a CR, so a LF next is part of that end
};

} // namespace hohmodar
