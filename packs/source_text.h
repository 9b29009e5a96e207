#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hohmodar {

// The text of files from elsewhere, split into lines byte by byte before it is converted: so its
// encoding must keep the ASCII characters as they are (UTF-8, KOI8-R, CP866, ...).
enum class EncodingFit { Fits, Unknown, NotAsciiBased };

EncodingFit SourceEncodingFit(const std::string& encoding);

// The bytes of one line, or part of one, as narrow text in the code page: "?" for what it cannot hold and
// for every CR, LF and NUL; replaced counts those. The encoding must fit.
std::string SourceToNarrow(std::string_view bytes, const std::string& encoding, std::size_t* replaced,
                           unsigned codePage);

} // namespace hohmodar
