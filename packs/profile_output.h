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

// "[name]" and "key=value" lines, appended to a file's text.
void AppendProfileSection(std::string& file, std::string_view name);
void AppendProfileEntry(std::string& file, std::string_view key, std::string_view text);

} // namespace hohmodar
