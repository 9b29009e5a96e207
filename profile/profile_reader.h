#pragma once
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

// The profile dialect, as the Windows profile functions read it, for which existing data packs were
// written. Lines end with CR LF, LF or CR, mixed freely; the last line needs no break. A NUL byte ends
// what its line says, and reading goes on with the next line. Blanks (space, tab, vertical tab, form
// feed) around section names, keys and values are dropped, inner ones kept; blank lines are ignored.
// A line whose first other character is "[" and which holds a "]" after it is a section header: the
// name is the text between the "[" and the line's last "]", and what follows that "]" is ignored; a
// "[" without a "]" makes no header. Otherwise a line whose first other character is ";" is a comment.
// Any other line with an "=" is a key line: the key is the text before the first "=", the value all
// after it; a line without "=", or with an empty key, says nothing. After trimming, a value of two or
// more characters that begins and ends with the same quote (" or ') loses that one pair. The lines
// before the first header form the section with the empty name, so a later "[]" repeats it. Section
// and key names match without regard to letter case, for ASCII and for the code page's Cyrillic
// letters. A section whose name was seen before is ignored to its end: only the first occurrence
// counts. Within a section a key that occurs twice answers with its first value, yet both lines are
// listed. A string read gives at most kMaxValueLength characters of the value. A section's listing
// holds what fits in kKeyListBytes, each name taking its length and one terminating byte; from the
// first name that does not fit on, names are left out of listings, though a string read still finds
// them. A file that begins with a UTF-8 or UTF-16 byte-order mark is decoded, and its text is read in
// the code page, "?" standing for what the code page cannot hold.

namespace hohmodar {

// A string read is made into a buffer of 2,048 characters, the last for the terminating NUL.
inline constexpr std::size_t kMaxValueLength = 2047;
// A section's key names are listed into a buffer of this many bytes.
inline constexpr std::size_t kKeyListBytes = 16384;
// A value cannot hold a line break, so the anecdote files write this byte for one.
inline constexpr char kLineMark = '\x01';

// A header or a key line as the reader understood it.
struct ProfileLine {
    enum class Kind { Header, Key };
    Kind kind = Kind::Key;
    std::size_t number = 0;   // 1-based
    std::string_view section; // the header's name, or the name of the header above the key line
    std::string_view key;
    std::string_view value; // after the quote rule, before the cut to kMaxValueLength
};

// Hands every header and key line of narrow text to handler, in file order, in one pass. The views
// point into text. Repeated sections and keys are handed on like any other: what counts is the
// reader's business.
void ReadProfileLines(std::string_view text, const std::function<void(const ProfileLine&)>& handler);

// A key and the value a string read gives for it.
struct ProfileEntry {
    std::string_view key;
    std::string_view value;
    friend bool operator==(const ProfileEntry&, const ProfileEntry&) = default;
};

// How many of a section's key names, in file order, fit its listing.
std::size_t ListedKeyCount(std::span<const std::string_view> keys);

} // namespace hohmodar
