#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hohmodar {

// Narrow text is one byte a character in one code page, chosen once at start-up (FixCodePage) and
// never taken from the process locale.
void SelectCodePage(unsigned codePage);
unsigned SelectedCodePage();

// Bytes the code page leaves undefined decode to U+FFFD.
std::string NarrowToUtf8(std::string_view narrow, unsigned codePage = SelectedCodePage());

// Characters the code page cannot hold, and malformed UTF-8, become "?"; replaced counts them.
std::string Utf8ToNarrow(std::string_view utf8, std::size_t* replaced = nullptr,
                         unsigned codePage = SelectedCodePage());

// Narrow text in any encoding the C library's converter knows (such as "UTF-16LE").
std::string NarrowToEncoded(std::string_view narrow, const std::string& toEncoding,
                            unsigned codePage = SelectedCodePage());

// Any encoding the C library's converter knows (such as "KOI8-R" or "UTF-16LE") to narrow text.
std::string EncodedToNarrow(std::string_view bytes, const std::string& fromEncoding, std::size_t* replaced = nullptr,
                            unsigned codePage = SelectedCodePage());

} // namespace hohmodar
