#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/narrow_text.h"

#include "tests/support/code_page_scope.h"
#include "tests/support/temp_folder.h"

using ScratchFolder = TempFolder;

// ASCII text as UTF-16 with its byte-order mark.
inline std::string Utf16(std::string_view ascii, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

inline std::string operator""_b(const char* text, std::size_t size)
{
    return std::string(text, size); // keeps NUL bytes inside the literal
}
