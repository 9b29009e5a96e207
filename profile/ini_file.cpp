#include "profile/ini_file.h"

#include <optional>
#include <stdexcept>

#include "core/atomic_file.h"
#include "core/exceptions.h"
#include "core/file_errors.h"
#include "core/int_or_default.h"
#include "core/narrow_text.h"
#include "core/whole_file.h"
#include "profile/name_fold.h"
#include "profile/parsed_profile.h"
#include "profile/profile_encoding.h"
#include "profile/profile_writer.h"

namespace hohmodar {
namespace {

std::string_view CutValue(std::string_view value)
{
    return value.substr(0, kMaxValueLength);
}

[[noreturn]] void FailToWrite(const std::filesystem::path& path)
{
    throw EIniFileException("Unable to write to " + PathText(path));
}

} // namespace

// The file's bytes (as read, or as last written), its text in the code page, and what was read from
// that text.
struct TIniFile::Contents {
    Contents(FileBytes readBytes, std::string writtenBytes, unsigned codePage)
        : read(std::move(readBytes)), written(std::move(writtenBytes)),
          decoded(DecodedProfileText(Bytes(), codePage)),
          parsed(decoded ? std::string_view(*decoded) : Bytes(), FoldTableFor(codePage))
    {
    }

    std::string_view Bytes() const { return written.empty() ? read.View() : std::string_view(written); }

    FileBytes read;
    std::string written;
    std::optional<std::string> decoded; // for a file with a byte-order mark
    ParsedProfile parsed;
};

TIniFile::TIniFile(std::filesystem::path path) : path_(std::move(path)) {}

TIniFile::~TIniFile() = default;

const ParsedProfile& TIniFile::Profile()
{
    if (!contents_) {
        std::optional<FileBytes> bytes = ReadFileIfReadable(path_);
        try {
            contents_ = std::make_unique<Contents>(bytes ? std::move(*bytes) : FileBytes(), "", SelectedCodePage());
        } catch (const std::runtime_error&) {
            // Text the converter cannot decode reads like an unreadable file: as empty.
            contents_ = std::make_unique<Contents>(FileBytes(), "", SelectedCodePage());
        }
    }
    return contents_->parsed;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue)
{
    const auto value = Profile().Find(section, key);
    return std::string(value ? CutValue(*value) : defaultValue);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t defaultValue)
{
    return IntOrDefault(ReadString(section, key, ""), defaultValue);
}

std::vector<ProfileEntry> TIniFile::ReadSectionValues(std::string_view section)
{
    std::vector<ProfileEntry> listing = Profile().Listing(section);
    for (ProfileEntry& entry : listing)
        entry.value = CutValue(entry.value);
    return listing;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    const unsigned codePage = SelectedCodePage();
    try {
        // The write starts from the file as it is now, so that it loses nothing written meanwhile.
        // A profile file is a regular file or none: opening a FIFO would wait for a reader, and a
        // device is nobody's settings.
        std::optional<FileBytes> before;
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path_, error);
        if (std::filesystem::is_regular_file(status))
            before = ReadWholeFile(path_);
        else if (std::filesystem::exists(status))
            FailToWrite(path_);
        std::string updated =
            ProfileWithValue(before ? before->View() : std::string_view(), section, key, std::to_string(value), codePage);
        ReplaceFile(path_, updated);
        contents_ = std::make_unique<Contents>(FileBytes(), std::move(updated), codePage);
    } catch (const std::exception&) {
        FailToWrite(path_);
    }
}

} // namespace hohmodar
