/*
 * Helpers shared by the profile tests: exact byte contents for files, a section's listing through
 * ReadSectionValues, and a check that a write through TIniFile fails with the writer's message.
 */
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "profile/ini_file.h"

#include "tests/support/code_page_scope.h"
#include "tests/support/temp_folder.h"

using ScratchFolder = TempFolder;

// ASCII text as UTF-16 with its byte-order mark.
inline std::string Utf16(std::string_view ascii, bool bigEndian)
{
    // Each character becomes a code unit with a zero high byte; the zero goes first for big-endian
    // and second for little-endian.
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

// A section's keys, and its key=value lines, as the reader lists them.
inline std::vector<std::string> Keys(hohmodar::TIniFile& ini, std::string_view section)
{
    std::vector<std::string> keys;
    for (const hohmodar::ProfileEntry& entry : ini.ReadSectionValues(section))
        keys.emplace_back(entry.key);
    return keys;
}

inline std::vector<std::string> Lines(hohmodar::TIniFile& ini, std::string_view section)
{
    std::vector<std::string> lines;
    for (const hohmodar::ProfileEntry& entry : ini.ReadSectionValues(section))
        lines.push_back(std::string(entry.key) + "=" + std::string(entry.value));
    return lines;
}

// The write fails with the writer's message.
inline void ExpectUnableToWrite(const std::filesystem::path& path)
{
    hohmodar::TIniFile ini(path);
    try {
        // Any write serves here. If it returns without throwing, the test fails, and an exception
        // of another type passes out of the helper.
        ini.WriteInteger("--", "anecs_show", 5);
        ADD_FAILURE() << "the write did not fail";
    } catch (const hohmodar::EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + path.string());
    }
}

