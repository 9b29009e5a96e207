#include "profile/ini_file.h"

#include <stdexcept>

#include "core/exceptions.h"
#include "core/int_or_default.h"
#include "core/narrow_text.h"
#include "profile/profile_file.h"
#include "profile/profile_reader.h"
#include "profile/profile_writer.h"

namespace hohmodar {
namespace {

std::string_view CutValue(std::string_view value)
{
    return value.substr(0, TIniFile::kMaxValueLength);
}

// The section's entries that the 16,384-byte key list holds.
std::size_t ListedEntries(const ProfileSection& section)
{
    std::size_t used = 0;
    std::size_t count = 0;
    for (const ProfileEntry& entry : section.Entries()) {
        used += entry.key.size() + 1;
        if (used > TIniFile::kKeyListBytes)
            break;
        ++count;
    }
    return count;
}

} // namespace

TIniFile::TIniFile(std::filesystem::path path) : path_(std::move(path)) {}

TIniFile::~TIniFile() = default;

ProfileDocument& TIniFile::Document()
{
    if (!document_) {
        const unsigned codePage = SelectedCodePage();
        try {
            document_ = ReadProfile(ReadFileOrNothing(path_), codePage);
        } catch (const std::runtime_error&) {
            // Text the converter cannot decode reads like an unreadable file: as empty.
            document_ = ReadProfile(std::string(), codePage);
        }
    }
    return *document_;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    ProfileDocument& document = Document();
    const ProfileSection* found = document.Find(section);
    const ProfileEntry* entry = found ? document.Find(*found, key) : nullptr;
    return std::string(entry ? CutValue(entry->value) : defaultValue);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue)
{
    std::string text = ReadString(section, key, "");
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = "$" + text.substr(2);
    return IntOrDefault(text, defaultValue);
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section)
{
    std::vector<std::string> names;
    ProfileDocument& document = Document();
    if (const ProfileSection* found = document.Find(section)) {
        document.Whole(*found);
        const std::size_t count = ListedEntries(*found);
        names.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            names.emplace_back(found->Entries()[i].key);
    }
    return names;
}

std::vector<std::string> TIniFile::ReadSectionValues(std::string_view section)
{
    std::vector<std::string> lines;
    ProfileDocument& document = Document();
    if (const ProfileSection* found = document.Find(section)) {
        document.Whole(*found);
        const std::size_t count = ListedEntries(*found);
        lines.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view key = found->Entries()[i].key;
            const std::string_view value = CutValue(found->FirstOccurrence(i).value);
            std::string& line = lines.emplace_back();
            line.reserve(key.size() + 1 + value.size());
            line.append(key).append(1, '=').append(value);
        }
    }
    return lines;
}

std::vector<IniEntry> TIniFile::ReadSectionEntries(std::string_view section)
{
    std::vector<IniEntry> entries;
    ProfileDocument& document = Document();
    if (const ProfileSection* found = document.Find(section)) {
        document.Whole(*found);
        const std::size_t count = ListedEntries(*found);
        entries.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            entries.push_back(IniEntry{found->Entries()[i].key, CutValue(found->FirstOccurrence(i).value)});
    }
    return entries;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    const unsigned codePage = SelectedCodePage();
    try {
        // The write starts from the file as it is now, so that it loses nothing written meanwhile.
        std::string updated = ProfileWithValue(ReadFileToRewrite(path_), section, key, std::to_string(value), codePage);
        ReplaceFile(path_, updated);
        document_ = ReadProfile(std::move(updated), codePage);
    } catch (const EIniFileException&) {
        throw;
    } catch (const std::exception&) {
        throw EIniFileException(UnableToWriteMessage(path_));
    }
}

} // namespace hohmodar
