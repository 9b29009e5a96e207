#include "profile/profile_encoding.h"

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark)
{
    return bytes.substr(0, mark.size()) == mark;
}

// The converter would lose its step at an unpaired surrogate and garble the rest of the file, so
// each such unit becomes U+FFFD first, and a last odd byte is dropped.
std::string PairedUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<unsigned>(bigEndian ? (first << 8 | second) : (second << 8 | first));
    };
    const auto isHigh = [](unsigned u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto isLow = [](unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; };
    const std::size_t units = bytes.size() / 2;
    std::string result(bytes.substr(0, units * 2));
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned u = unitAt(i);
        if (isHigh(u) && i + 1 < units && isLow(unitAt(i + 1))) {
            ++i;
            continue;
        }
        if (isHigh(u) || isLow(u)) {
            result[2 * i] = static_cast<char>(bigEndian ? 0xFF : 0xFD);
            result[2 * i + 1] = static_cast<char>(bigEndian ? 0xFD : 0xFF);
        }
    }
    return result;
}

void AppendUnit(std::string& out, unsigned unit, bool bigEndian)
{
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// Well-formed UTF-8, as the converter gives it, to UTF-16.
std::string Utf8ToUtf16(std::string_view utf8, bool bigEndian)
{
    std::string out;
    out.reserve(utf8.size() * 2);
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned c = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i)
            c = (c << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3Fu);
        at += length;
        if (c >= 0x10000) {
            AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
            AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
        } else {
            AppendUnit(out, c, bigEndian);
        }
    }
    return out;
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
    return std::string(textBytes);
}

std::optional<std::string> DecodedProfileText(std::string_view fileBytes, unsigned codePage)
{
    const ProfileEncoding encoding = EncodingOf(fileBytes);
    if (encoding == ProfileEncoding::Narrow)
        return std::nullopt;
    return ToNarrow(fileBytes.substr(ByteOrderMarkSize(encoding)), encoding, codePage);
}

std::string FromNarrow(std::string_view narrow, ProfileEncoding encoding, unsigned codePage)
{
    switch (encoding) {
    case ProfileEncoding::Narrow:
        return std::string(narrow);
    case ProfileEncoding::Utf8:
        return NarrowToUtf8(narrow, codePage);
    case ProfileEncoding::Utf16Le:
        return Utf8ToUtf16(NarrowToUtf8(narrow, codePage), false);
    case ProfileEncoding::Utf16Be:
        return Utf8ToUtf16(NarrowToUtf8(narrow, codePage), true);
    }
    return std::string(narrow);
}

} // namespace hohmodar
