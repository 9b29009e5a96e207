#pragma once
#include <string>
#include <string_view>

#include "core/narrow_text.h"

namespace hohmodar {

// The program's own Russian texts are Windows-1251 whatever code page the data is read in; they are
// written here as UTF-8 and converted once where they are kept.
inline std::string Windows1251(std::string_view utf8)
{
    return Utf8ToNarrow(utf8, nullptr, 1251);
}

} // namespace hohmodar
