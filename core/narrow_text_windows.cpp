#include "core/narrow_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include <windows.h>

// Windows has no converter that knows encodings by name, and its code-page tables differ from the C
// library's of the POSIX systems where a code page leaves a byte undefined. So the names are mapped to
// code page numbers here, single-byte code pages are read through a table of all 256 bytes made once
// from MultiByteToWideChar, and UTF-8 and UTF-16 are decoded here, with the same rules for what is
// malformed as on the other systems; only multibyte code pages (GBK, Shift_JIS) go through the system's
// conversion as a whole.

#include "core/utf8_sequence.h"

namespace hohmodar {
namespace {

// Marks a malformed stretch in decoded text; it lies above U+10FFFF, so no real character can
// equal it.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// CodePage covers every encoding that goes through a Windows code page number; the other kinds are
// decoded and encoded by hand here.
enum class Kind { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be, CodePage };

struct Encoding {
    Kind kind = Kind::CodePage;
    unsigned codePage = 0;
};

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Needs at least one character after the prefix, all of them digits. The check against 100000
// before each digit keeps the value at or below 1000009. Examples: CP1251 with prefix CP gives
// 1251, while CP alone or CP12a gives nothing.
std::optional<unsigned> NumberAfter(const std::string& name, std::string_view prefix)
{
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    unsigned number = 0;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i])) || number > 100000)
            return std::nullopt;
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    return number;
}

// The encoding names of the C library's converter, as Windows code page numbers.
std::optional<Encoding> EncodingNamed(const std::string& givenName)
{
    // Names found here take precedence over the prefix rules below. A name without a byte order,
    // such as UTF-16, matches neither the table nor any prefix, so it is unknown.
    static const std::map<std::string, Encoding> kNamed = {
        {"UTF-8", {Kind::Utf8}},
        {"UTF8", {Kind::Utf8}},
        {"UTF-16LE", {Kind::Utf16Le}},
        {"UTF-16BE", {Kind::Utf16Be}},
        {"UTF-32LE", {Kind::Utf32Le}},
        {"UTF-32BE", {Kind::Utf32Be}},
        {"UTF-7", {Kind::CodePage, 65000}},
        {"UTF7", {Kind::CodePage, 65000}},
        {"ISO-2022-JP", {Kind::CodePage, 50220}},
        {"KOI8-R", {Kind::CodePage, 20866}},
        {"KOI8-U", {Kind::CodePage, 21866}},
        {"KOI8-RU", {Kind::CodePage, 21866}},
        {"ASCII", {Kind::CodePage, 20127}},
        {"US-ASCII", {Kind::CodePage, 20127}},
        {"ANSI_X3.4-1968", {Kind::CodePage, 20127}},
        {"LATIN1", {Kind::CodePage, 28591}},
        {"MACCYRILLIC", {Kind::CodePage, 10007}},
        {"MAC-CYRILLIC", {Kind::CodePage, 10007}},
        {"GBK", {Kind::CodePage, 936}},
        {"GB18030", {Kind::CodePage, 54936}},
        {"BIG5", {Kind::CodePage, 950}},
        {"SHIFT_JIS", {Kind::CodePage, 932}},
        {"SJIS", {Kind::CodePage, 932}},
        {"EUC-JP", {Kind::CodePage, 20932}},
        {"EUC-KR", {Kind::CodePage, 51949}},
    };
    // Names are compared upper-cased, so utf-8 finds UTF-8.
    const std::string name = Upper(givenName);
    if (const auto found = kNamed.find(name); found != kNamed.end())
        return found->second;
    // At most one prefix can match a given name. ISO-8859-5 gives 5 + 28590 = 28595, while CP1251,
    // WINDOWS-1251 and IBM866 take the number as it is.
    for (const auto& [prefix, offset] : {std::pair<std::string_view, unsigned>{"CP", 0},
                                         {"WINDOWS-", 0},
                                         {"IBM", 0},
                                         {"ISO-8859-", 28590},
                                         {"ISO8859-", 28590},
                                         {"ISO_8859-", 28590}})
        if (const auto number = NumberAfter(name, prefix)) {
            const unsigned codePage = *number + offset;
            if (codePage == 65001)
                return Encoding{Kind::Utf8};
            // Zero, or a number for which the system has no code page, matches nothing, so the
            // name is unknown.
            if (codePage != 0 && IsValidCodePage(codePage))
                return Encoding{Kind::CodePage, codePage};
        }
    return std::nullopt;
}

Encoding CodePageEncoding(unsigned codePage)
{
    if (codePage == 65001)
        return {Kind::Utf8};
    if (codePage == 0 || !IsValidCodePage(codePage))
        throw std::runtime_error("no text conversion for code page " + std::to_string(codePage));
    return {Kind::CodePage, codePage};
}

// A single-byte code page both ways.
struct ByteTable {
    // The code point of each byte, or kInvalid for a byte the table treats as malformed.
    std::array<char32_t, 256> decode{};
    // The reverse of decode over its valid entries; where two bytes decode to one code point, the
    // lower byte is kept, because bytes are added in rising order and emplace does not overwrite
    // an entry.
    std::unordered_map<char32_t, unsigned char> encode;
};

// The Windows code pages leave a few bytes undefined, and the system's tables give each of them the
// C1 control of the same number, where the C library's converter reports an error (0x98 of
// Windows-1251): such a byte is malformed here too. ASCII's table folds the upper half onto the
// lower; there it is malformed as well.
bool SystemFillsHoles(unsigned codePage)
{
    return codePage == 874 || (codePage >= 1250 && codePage <= 1258) || codePage == 20127;
}

// The code pages whose conversions take no flags at all (MultiByteToWideChar's and
// WideCharToMultiByte's own list).
bool TakesNoFlags(unsigned codePage)
{
    return codePage == 42 || codePage == 65000 || (codePage >= 50220 && codePage <= 50229) ||
           (codePage >= 57002 && codePage <= 57011);
}

// Builds a code page's table on the first request and caches it for the life of the process; the
// mutex makes concurrent first requests build it only once. A code page that GetCPInfo rejects, or
// that is not single-byte, caches a null pointer, and callers then take the system conversion
// path.
const ByteTable* ByteTableOf(unsigned codePage)
{
    static std::mutex guard;
    static std::map<unsigned, std::unique_ptr<ByteTable>> tables;
    const std::lock_guard lock(guard);
    if (const auto found = tables.find(codePage); found != tables.end())
        return found->second.get();
    CPINFO info{};
    std::unique_ptr<ByteTable> table;
    if (GetCPInfo(codePage, &info) && info.MaxCharSize == 1) {
        table = std::make_unique<ByteTable>();
        for (int byte = 0; byte < 256; ++byte) {
            const char narrow = static_cast<char>(byte);
            wchar_t wide = 0;
            // Each byte is converted alone with MB_ERR_INVALID_CHARS, so a byte the system rejects
            // counts as undefined instead of being replaced.
            const bool defined = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &narrow, 1, &wide, 1) == 1;
            // Example: byte 0x98 of Windows-1251 converts to U+0098, which lies in 0x80..0x9F, so
            // it is a hole; in 20127 every byte from 0x80 up is a hole, whatever it converts to.
            const bool hole =
                byte >= 0x80 && SystemFillsHoles(codePage) && ((wide >= 0x80 && wide <= 0x9F) || codePage == 20127);
            table->decode[byte] = defined && !hole ? char32_t{wide} : kInvalid;
            if (table->decode[byte] != kInvalid)
                table->encode.emplace(table->decode[byte], static_cast<unsigned char>(byte));
        }
    }
    // operator[] stores the result, a null pointer included; the map owns the table, so the
    // returned pointer stays valid after the lock is released.
    return (tables[codePage] = std::move(table)).get();
}

// One well-formed UTF-8 character at the start of rest, with its length; nothing where it is malformed
// (an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::optional<std::pair<char32_t, std::size_t>> Utf8Character(std::string_view rest)
{
    // rest must not be empty, because byte(0) is read unchecked; Decode only calls this while
    // bytes remain.
    const auto byte = [&rest](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return std::pair{char32_t{lead}, std::size_t{1}};
    // Past the ASCII test, a length of 1 means the lead byte starts no multibyte sequence; a
    // sequence longer than the remaining bytes is cut short.
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 1 || rest.size() < length)
        return std::nullopt;
    // The second byte's range rules out bad forms. After E0 it must be A0..BF (else the value is
    // below U+0800), after ED 80..9F (else a surrogate), after F0 90..BF (else below U+10000), and
    // after F4 80..8F (else above U+10FFFF).
    unsigned char low = 0x80, high = 0xBF;
    if (lead == 0xE0)
        low = 0xA0;
    if (lead == 0xED)
        high = 0x9F;
    if (lead == 0xF0)
        low = 0x90;
    if (lead == 0xF4)
        high = 0x8F;
    if (byte(1) < low || byte(1) > high)
        return std::nullopt;
    // The mask keeps the lead byte's payload bits, 5, 4 or 3 of them. Example: C3 A9 gives (0x03
    // << 6) | 0x29 = 0xE9.
    char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return std::pair{code, length};
}

// The characters of bytes; each malformed stretch is one kInvalid. In UTF-8 a stretch is one byte,
// or, with wholeUtf8Sequences, the malformed sequence as far as it reaches.
std::u32string Decode(std::string_view bytes, const Encoding& encoding, bool wholeUtf8Sequences = false)
{
    std::u32string out;
    out.reserve(bytes.size());
    // Reads size bytes at i as one number, most significant byte first when big. Read
    // little-endian, the bytes 3D 04 give 0x043D.
    const auto unit = [&bytes](std::size_t i, std::size_t size, bool big) {
        char32_t value = 0;
        for (std::size_t k = 0; k < size; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + (big ? k : size - 1 - k)]);
            value = (value << 8) | b;
        }
        return value;
    };
    switch (encoding.kind) {
    case Kind::Utf8:
        for (std::size_t i = 0; i < bytes.size();) {
            if (const auto character = Utf8Character(bytes.substr(i))) {
                out += character->first;
                i += character->second;
            } else {
                out += kInvalid;
                // Without wholeUtf8Sequences each bad byte becomes its own kInvalid; with it,
                // ValidUtf8Prefix decides how far one kInvalid reaches.
                i += wholeUtf8Sequences ? ValidUtf8Prefix(bytes.substr(i)) : 1;
            }
        }
        return out;
    case Kind::Utf16Le:
    case Kind::Utf16Be: {
        const bool big = encoding.kind == Kind::Utf16Be;
        std::size_t i = 0;
        for (; i + 2 <= bytes.size(); i += 2) {
            const char32_t first = unit(i, 2, big);
            // A high surrogate followed by a low one makes one code point. Example: D83D DE00
            // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            if (first >= 0xD800 && first <= 0xDBFF && i + 4 <= bytes.size()) {
                const char32_t second = unit(i + 2, 2, big);
                if (second >= 0xDC00 && second <= 0xDFFF) {
                    out += 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
                    i += 2;
                    continue;
                }
            }
            // A lone surrogate of either half is malformed, including a high one too close to the
            // end to have a partner.
            out += (first >= 0xD800 && first <= 0xDFFF) ? kInvalid : first;
        }
        if (i < bytes.size())
            out += kInvalid;
        return out;
    }
    case Kind::Utf32Le:
    case Kind::Utf32Be: {
        std::size_t i = 0;
        for (; i + 4 <= bytes.size(); i += 4) {
            const char32_t code = unit(i, 4, encoding.kind == Kind::Utf32Be);
            out += (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) ? kInvalid : code;
        }
        if (i < bytes.size())
            out += kInvalid;
        return out;
    }
    case Kind::CodePage:
        break;
    }
    // A cached byte table decodes byte by byte, so only code pages without a table reach the
    // system conversion below.
    if (const ByteTable* table = ByteTableOf(encoding.codePage)) {
        for (char c : bytes)
            out += table->decode[static_cast<unsigned char>(c)];
        return out;
    }
    if (bytes.empty())
        return out;
    const int size = static_cast<int>(bytes.size());
    // The strict pass asks the system to reject invalid input. If it does, and gives length 0, the
    // text is converted again without the flag, and U+FFFD from that lenient pass is taken as
    // malformed. Code pages that take no flags never use the strict flag, so their U+FFFD always
    // counts as malformed.
    const DWORD strict = TakesNoFlags(encoding.codePage) ? 0 : MB_ERR_INVALID_CHARS;
    int length = MultiByteToWideChar(encoding.codePage, strict, bytes.data(), size, nullptr, 0);
    const DWORD flags = length > 0 ? strict : 0;
    if (length <= 0)
        length = MultiByteToWideChar(encoding.codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(encoding.codePage, flags, bytes.data(), size, wide.data(), length);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t first = wide[i];
        // The system's UTF-16 output is rejoined into code points with the same surrogate rule as
        // UTF-16 input.
        if (first >= 0xD800 && first <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            out += 0x10000 + ((first - 0xD800) << 10) + (char32_t{wide[i + 1]} - 0xDC00);
            ++i;
        } else {
            out += first == 0xFFFD && flags != MB_ERR_INVALID_CHARS ? kInvalid : first;
        }
    }
    return out;
}

// Appends one character in the encoding; false where the encoding cannot hold it.
bool Encode(char32_t code, const Encoding& encoding, std::string& out)
{
    // Writes the low size bytes of value, most significant byte first when big; 0x043D as two
    // little-endian bytes gives 3D 04.
    const auto put = [&out](char32_t value, std::size_t size, bool big) {
        for (std::size_t k = 0; k < size; ++k) {
            const std::size_t shift = 8 * (big ? size - 1 - k : k);
            out += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    switch (encoding.kind) {
    case Kind::Utf8:
        // Example: U+00E9 takes the two-byte branch and gives C0 | 0x03 = C3, then 80 | 0x29 = A9.
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
        return true;
    case Kind::Utf16Le:
    case Kind::Utf16Be: {
        const bool big = encoding.kind == Kind::Utf16Be;
        if (code < 0x10000) {
            put(code, 2, big);
        } else {
            // Example: for U+1F600, code - 0x10000 is 0xF600, which gives D800 + 0x3D = D83D and
            // DC00 + 0x200 = DE00.
            put(0xD800 + ((code - 0x10000) >> 10), 2, big);
            put(0xDC00 + ((code - 0x10000) & 0x3FF), 2, big);
        }
        return true;
    }
    case Kind::Utf32Le:
    case Kind::Utf32Be:
        put(code, 4, encoding.kind == Kind::Utf32Be);
        return true;
    case Kind::CodePage:
        break;
    }
    if (const ByteTable* table = ByteTableOf(encoding.codePage)) {
        const auto found = table->encode.find(code);
        if (found == table->encode.end())
            return false;
        out += static_cast<char>(found->second);
        return true;
    }
    wchar_t wide[2];
    int units = 1;
    if (code < 0x10000) {
        wide[0] = static_cast<wchar_t>(code);
    } else {
        wide[0] = static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
        wide[1] = static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        units = 2;
    }
    char narrow[16];
    BOOL usedDefault = FALSE;
    const bool plain = TakesNoFlags(encoding.codePage);
    // WC_NO_BEST_FIT_CHARS together with usedDefault makes a character the code page lacks return
    // false instead of being written as a look-alike or the default character. Code pages that
    // take no flags get neither, so for them only a failed call returns false.
    const int length = WideCharToMultiByte(encoding.codePage, plain ? 0 : WC_NO_BEST_FIT_CHARS, wide, units, narrow,
                                           sizeof narrow, nullptr, plain ? nullptr : &usedDefault);
    if (length <= 0 || usedDefault)
        return false;
    out.append(narrow, static_cast<std::size_t>(length));
    return true;
}

Encoding Named(const std::string& name, const std::string& from, const std::string& to)
{
    if (const auto encoding = EncodingNamed(name))
        return *encoding;
    throw std::runtime_error("no text conversion from " + from + " to " + to);
}

std::string CodePageName(unsigned codePage)
{
    return "CP" + std::to_string(codePage);
}

} // namespace

std::string NarrowToEncoded(std::string_view narrow, const std::string& toEncoding, unsigned codePage)
{
    // Both ends are resolved before any decoding, so an unknown name or code page throws before
    // any text is read.
    const Encoding to = Named(toEncoding, CodePageName(codePage), toEncoding);
    std::string out;
    out.reserve(narrow.size() * 2 + 16);
    for (char32_t code : Decode(narrow, CodePageEncoding(codePage)))
        if (code == kInvalid || !Encode(code, to, out))
            out += "\xEF\xBF\xBD";
    return out;
}

std::string Utf8ToNarrow(std::string_view utf8, std::size_t* replaced, unsigned codePage)
{
    const Encoding to = CodePageEncoding(codePage);
    std::size_t count = 0;
    std::string out;
    out.reserve(utf8.size());
    // A whole malformed UTF-8 sequence becomes a single '?' here, whereas EncodedToNarrow, even
    // from UTF-8, writes one '?' for each malformed byte.
    for (char32_t code : Decode(utf8, Encoding{Kind::Utf8}, true))
        if (code == kInvalid || !Encode(code, to, out)) {
            out += '?';
            ++count;
        }
    if (replaced)
        *replaced = count;
    return out;
}

std::string EncodedToNarrow(std::string_view bytes, const std::string& fromEncoding, std::size_t* replaced,
                            unsigned codePage)
{
    // The names given make the error read as a failed conversion from fromEncoding to UTF-8.
    const Encoding from = Named(fromEncoding, fromEncoding, "UTF-8");
    const Encoding to = CodePageEncoding(codePage);
    std::size_t count = 0;
    std::string out;
    out.reserve(bytes.size());
    for (char32_t code : Decode(bytes, from))
        if (code == kInvalid || !Encode(code, to, out)) {
            out += '?';
            ++count;
        }
    if (replaced)
        *replaced = count;
    return out;
}

} // namespace hohmodar
