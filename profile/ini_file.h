#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hohmodar {

class ProfileDocument; // the parsed file, profile/profile_document.h

// A listed key and the value a string read gives for it, both pointing into the object's copy of the
// file.
struct IniEntry {
    std::string_view key;
    std::string_view value;
};

// Access to one profile file (sections of key=value lines). Creating the object touches no disk; the
// file is read once, at the object's first operation, and later reads answer from what was read.
// Reads never raise: a missing or unreadable file reads as empty.
class TIniFile {
public:
    static constexpr std::size_t kMaxValueLength = 2047;
    static constexpr std::size_t kKeyListBytes = 16384;

    explicit TIniFile(std::filesystem::path path);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::filesystem::path& FileName() const { return path_; }

    // The value of the key's first occurrence, cut after its 2,047th character; the default when the
    // key is missing.
    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue);

    // A value longer than two characters that begins "0x" or "0X" is read as hexadecimal, any other
    // through IntOrDefault.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue);

    // The section's key names in file order, as many as fit the 16,384-byte list (each name and one
    // terminating byte).
    std::vector<std::string> ReadSection(std::string_view section);

    // One "key=value" line per key name of ReadSection, the value being what ReadString gives.
    std::vector<std::string> ReadSectionValues(std::string_view section);

    // The same listing without a copy of each line: the views stay valid until the object is
    // released or written to.
    std::vector<IniEntry> ReadSectionEntries(std::string_view section);

    // Writes the value as decimal text, creating file, section and key as needed and keeping every
    // other line. The file is replaced atomically; a failure raises EIniFileException.
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

private:
    ProfileDocument& Document();

    std::filesystem::path path_;
    std::unique_ptr<ProfileDocument> document_;
};

} // namespace hohmodar
