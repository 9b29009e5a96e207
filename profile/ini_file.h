#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "profile/profile_reader.h"

namespace hohmodar {

class ParsedProfile;

// Access to one profile file (sections of key=value lines, profile/profile_reader.h). Creating the
// object touches no disk; the file is read once, at the object's first operation, and later reads
// answer from what was read. Reads never raise: a missing or unreadable file reads as empty.
class TIniFile {
public:
    explicit TIniFile(std::filesystem::path path);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    // The value of the key's first occurrence, cut after its kMaxValueLength-th character; the
    // default when the key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue);

    // The string read's value through IntOrDefault.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue);

    // The section's key lines in file order, as many as its listing holds, each with the value that
    // ReadString gives for its key. The views stay valid until the object is released or written to.
    std::vector<ProfileEntry> ReadSectionValues(std::string_view section);

    // Writes the value as decimal text, creating file, section and key as needed and keeping every
    // other line. The file is replaced atomically; a failure raises EIniFileException.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

private:
    struct Contents;
    const ParsedProfile& Profile();

    std::filesystem::path path_;
    std::unique_ptr<Contents> contents_;
};

} // namespace hohmodar
