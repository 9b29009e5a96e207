#pragma once
#include <memory>
#include <string>

#include "profile/profile_document.h"
#include "profile/profile_lines.h"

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
// listed. A string read gives at most 2,047 characters of the value. A section's key list holds what
// fits in 16,384 bytes, each name taking its length and one terminating byte; from the first name
// that does not fit on, names are left out of key lists and value listings alike, though a string
// read still finds them. A file that begins with a UTF-8 or UTF-16 byte-order mark is decoded, and
// its text is read in the code page, "?" standing for what the code page cannot hold.

namespace hohmodar {

// Reads a document's text into its sections, one line at a time, when the document asks.
class ProfileReader {
public:
    explicit ProfileReader(ProfileDocument& document);
    ProfileReader(const ProfileReader&) = delete;
    ProfileReader& operator=(const ProfileReader&) = delete;

    // Reads the next line; false at the end of the text.
    bool ReadLine();

    // The section that the next key line would go to, while there is text left; nullptr once all is
    // read, and while a repeated section is being passed over.
    const ProfileSection* Reading() const { return done_ ? nullptr : section_; }

private:
    ProfileDocument& document_;
    ByteUnits units_;
    LineSplitter<ByteUnits> lines_;
    ProfileSection* section_;
    bool done_ = false;
};

// A document over a file's bytes, decoded where they begin with a byte-order mark; it is read on
// demand and never fails on any content.
std::unique_ptr<ProfileDocument> ReadProfile(std::string fileBytes, unsigned codePage);
std::unique_ptr<ProfileDocument> ReadProfile(FileBytes fileBytes, unsigned codePage);

} // namespace hohmodar
