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
    if (IsUtf8(encoding, codePage))
        return Utf8ToNarrow(bytes, replaced, codePage);
    return EncodedToNarrow(bytes, encoding, replaced, codePage);
}

} // namespace hohmodar
