#pragma once
#include <string>
#include <string_view>

namespace hohmodar {

// Profile text written so that the reader gives back exactly what was meant: lines end with CR LF, and
// a value is stored in the form that survives the reader's rules (blanks at its ends dropped, one pair
// of enclosing quotes removed).

// What to write after "key=" so that a string read gives back text. Text that begins and ends with the
// same quote gets one more pair, which the reader takes off again. The text must hold no line break
// and no NUL, and no blank at either end (TrimProfileBlanks, profile/profile_lines.h), since the reader would lose those.
std::string StoredProfileValue(std::string_view text);

// A value cannot hold a line break; the day report shows this mark as one.
inline constexpr std::string_view kEntryBreak = "%n";

// Why JoinEntry refused an entry.
inline constexpr std::string_view kJoinedTooLong = "the day's entries would pass the 2,047 characters the program reads";

// Adds text to the entries joined in value, after a kEntryBreak, unless the value would then pass the
// kMaxValueLength characters a string read gives (profile/profile_reader.h): that text would be lost.
bool JoinEntry(std::string& value, std::string_view text);

// "[name]" and "key=value" lines, appended to a file's text.
void AppendProfileSection(std::string& file, std::string_view name);
void AppendProfileEntry(std::string& file, std::string_view key, std::string_view text);

} // namespace hohmodar
