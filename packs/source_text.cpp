#include "packs/source_text.h"

#include <stdexcept>

#include "core/narrow_text.h"
#include "profile/name_fold.h"

namespace hohmodar {
namespace {

bool IsUtf8(std::string_view encoding, unsigned codePage)
{
    const FoldTable& fold = FoldTableFor(codePage);
    return NamesEqual(encoding, "UTF-8", fold) || NamesEqual(encoding, "UTF8", fold);
}

} // namespace

EncodingFit SourceEncodingFit(const std::string& encoding)
{
    // Every ASCII character, and a shift into ISO-2022-JP's two-byte set and back, so that an encoding
    // that shifts (UTF-7's "+", ISO-2022's escapes) shows as what it is.
    std::string probe = "\x1b$B!!\x1b(B";
    for (char c = 1; c < 0x7F; ++c)
        probe += c;
    try {
        return EncodedToNarrow(probe, encoding) == probe ? EncodingFit::Fits : EncodingFit::NotAsciiBased;
    } catch (const std::runtime_error&) {
        return EncodingFit::Unknown;
    }
}

std::string SourceToNarrow(std::string_view bytes, const std::string& encoding, std::size_t* replaced,
                           unsigned codePage)
{
    // One conversion instead of two for the usual case.
    std::string narrow = IsUtf8(encoding, codePage) ? Utf8ToNarrow(bytes, replaced, codePage)
                                                    : EncodedToNarrow(bytes, encoding, replaced, codePage);
    // The bytes were split into lines before, so a line break or NUL here was decoded from other bytes; raw,
    // it would end a written key or value and start lines of its own.
    std::size_t controls = 0;
    for (char& c : narrow)
        if (c == '\r' || c == '\n' || c == '\0') {
            c = '?';
            ++controls;
        }
    if (replaced)
        *replaced += controls;
    return narrow;
}

} // namespace hohmodar
