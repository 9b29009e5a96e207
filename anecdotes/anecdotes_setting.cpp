#include "anecdotes/anecdotes_setting.h"

#include "core/int_or_default.h"
#include "profile/ini_file.h"

namespace hohmodar {
namespace {

constexpr std::string_view kSection = "--";
constexpr std::string_view kKey = "anecs_show";

} // namespace

std::int32_t LoadAnecdotesShown(const std::filesystem::path& settingsFile, std::int32_t current) noexcept
{
    try {
        TIniFile settings(settingsFile);
        return settings.ReadInteger(kSection, kKey, current);
    } catch (...) {
        return 1;
    }
}

void SaveAnecdotesShown(const std::filesystem::path& settingsFile, std::int32_t value) noexcept
{
    try {
        // The user's configuration folder may not exist yet; the program's own folder always does.
        std::filesystem::create_directories(settingsFile.parent_path());
        TIniFile settings(settingsFile);
        settings.WriteInteger(kSection, kKey, value);
    } catch (...) {
        // Closing goes on silently; the next start loads what the file still holds.
    }
}

std::int32_t AnecdotesShownFromAnswer(std::string_view answer)
{
    return IntOrDefault(answer, 1);
}

} // namespace hohmodar
