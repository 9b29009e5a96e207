#pragma once
#include <string>
#include <string_view>

namespace hohmodar {

// The file's bytes with the key set to value (narrow text), changing nothing else:
// - where the section's first occurrence holds the key, the value of its first line is replaced,
//   a quoted value with its quotes, since a bare value reads the same; the key, the blanks and
//   whatever follows a NUL on that line stay;
// - otherwise a "key=value" line goes after the section's last key line (after its header when it
//   has none, at the file's start for the empty-name section), ending with that line's own break;
// - a missing section is added at the end as "[section]" and the key line.
// Added line breaks are those of the file (its first), CR LF in a file without one; a last line
// without a break gets one before anything is added after it. Text added to a file with a
// byte-order mark is written in the file's encoding.
std::string ProfileWithValue(std::string_view fileBytes, std::string_view section, std::string_view key,
                             std::string_view value, unsigned codePage);

} // namespace hohmodar
