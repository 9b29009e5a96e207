#pragma once
// The floor every benchmark is measured against: one plain read of a file into memory.
#include <cstdio>
#include <filesystem>
#include <string>

inline std::string PlainRead(const std::filesystem::path& path)
{
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (std::FILE* file = std::fopen(path.string().c_str(), "rb")) {
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
        std::fclose(file);
    }
    return bytes;
}
