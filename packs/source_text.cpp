#include "packs/source_text.h"

#include <stdexcept>

#include "core/narrow_text.h"

namespace hohmodar {
namespace {

bool IsUtf8(std::string_view encoding)
{
    std::string upper(encoding);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper == "UTF-8" || upper == "UTF8";
}

} // namespace

EncodingFit SourceEncodingFit(const std::string& encoding)
{
    const std::string_view probe = "%\r\n\t azAZ09=[]/*#";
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
    if (IsUtf8(encoding))
        return Utf8ToNarrow(bytes, replaced, codePage);
    return EncodedToNarrow(bytes, encoding, replaced, codePage);
}

} // namespace hohmodar
