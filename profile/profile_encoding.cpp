/*
 * Tells a profile file's encoding by its byte-order mark and converts between that encoding and
 * narrow text in a code page. UTF-16 input first passes through PairedUtf16, so each unpaired
 * surrogate becomes U+FFFD before the converter sees it. Narrow files are left for the caller to
 * read as they are.
 */
#include "profile/profile_encoding.h"

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    // substr clamps, so input shorter than the mark gives false.
    return bytes.substr(0, mark.size()) == mark;
}

// The converter would lose its step at an unpaired surrogate and garble the rest of the file, so
// each such unit becomes U+FFFD first, and a last odd byte is dropped.
std::string PairedUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        // Example: the little-endian bytes 3D D8 give the unit 0xD83D, a high surrogate.
        return static_cast<unsigned>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    const auto isHigh = [](unsigned u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; };
    const std::size_t units = bytes.size() / 2;
    std::string result(bytes.substr(0, units * 2));
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned u = unitAt(i);
        // A well-formed pair is left as it stands, and its low half is skipped.
        if (isHigh(u) && i + 1 < units && isLow(unitAt(i + 1))) {
            ++i;
            continue;
        }
        if (isHigh(u) || isLow(u)) {
            // U+FFFD is written in the unit's byte order: FF FD for big-endian, FD FF for
            // little-endian.
            result[2 * i] = static_cast<char>(bigEndian ? 0xFF : 0xFD);
            result[2 * i + 1] = static_cast<char>(bigEndian ? 0xFD : 0xFF);
        }
    }
    return result;
}

} // namespace

ProfileEncoding EncodingOf(std::string_view fileBytes)
{
    if (StartsWith(fileBytes, "\xEF\xBB\xBF"))
        return ProfileEncoding::Utf8;
    if (StartsWith(fileBytes, "\xFF\xFE"))
        return ProfileEncoding::Utf16Le;
    if (StartsWith(fileBytes, "\xFE\xFF"))
        return ProfileEncoding::Utf16Be;
    return ProfileEncoding::Narrow;
}

std::size_t ByteOrderMarkSize(ProfileEncoding encoding)
{
    switch (encoding) {
    case ProfileEncoding::Narrow:
        return 0;
    case ProfileEncoding::Utf8:
        return 3;
    case ProfileEncoding::Utf16Le:
    case ProfileEncoding::Utf16Be:
        return 2;
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

std::string ToNarrow(std::string_view textBytes, ProfileEncoding encoding, unsigned codePage)
{
    switch (encoding) {
    case ProfileEncoding::Narrow:
        return std::string(textBytes);
    case ProfileEncoding::Utf8:
        return Utf8ToNarrow(textBytes, nullptr, codePage);
    case ProfileEncoding::Utf16Le:
        return EncodedToNarrow(PairedUtf16(textBytes, false), "UTF-16LE", nullptr, codePage);
    case ProfileEncoding::Utf16Be:
        return EncodedToNarrow(PairedUtf16(textBytes, true), "UTF-16BE", nullptr, codePage);
    }
    // Reached only for a value outside the enumeration, in which case the bytes pass through
    // unchanged.
    return std::string(textBytes);
}

std::optional<std::string> DecodedProfileText(std::string_view fileBytes, unsigned codePage)
{
    const ProfileEncoding encoding = EncodingOf(fileBytes);
    if (encoding == ProfileEncoding::Narrow)
        return std::nullopt;
    // The mark is cut off before converting, so it never reaches the narrow text.
    return ToNarrow(fileBytes.substr(ByteOrderMarkSize(encoding)), encoding, codePage);
}

std::string FromNarrow(std::string_view narrow, ProfileEncoding encoding, unsigned codePage)
{
    // Text a write adds is turned into the file's own encoding, so it matches the bytes around it;
    // narrow text is copied as it is.
    switch (encoding) {
    case ProfileEncoding::Narrow:
        return std::string(narrow);
    case ProfileEncoding::Utf8:
        return NarrowToEncoded(narrow, "UTF-8", codePage);
    case ProfileEncoding::Utf16Le:
        return NarrowToEncoded(narrow, "UTF-16LE", codePage);
    case ProfileEncoding::Utf16Be:
        return NarrowToEncoded(narrow, "UTF-16BE", codePage);
    }
    return std::string(narrow);
}

} // namespace hohmodar
