#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace hohmodar {

// How a profile file's bytes hold its text: narrow text in the code page, or Unicode after a
// byte-order mark.
enum class ProfileEncoding { Narrow, Utf8, Utf16Le, Utf16Be };

ProfileEncoding EncodingOf(std::string_view fileBytes);
std::size_t ByteOrderMarkSize(ProfileEncoding encoding);

// The text after the byte-order mark as narrow text; "?" stands for what the code page cannot hold
// and for broken sequences. Line breaks and the other ASCII characters keep their places, so lines
// read the same before and after.
std::string ToNarrow(std::string_view textBytes, ProfileEncoding encoding, unsigned codePage);

// A profile file's text as the reader reads it: nothing for narrow text, which is read as it stands;
// the decoded text after a byte-order mark.
std::optional<std::string> DecodedProfileText(std::string_view fileBytes, unsigned codePage);

// Narrow text in the file's encoding, for text a write adds.
std::string FromNarrow(std::string_view narrow, ProfileEncoding encoding, unsigned codePage);

} // namespace hohmodar
