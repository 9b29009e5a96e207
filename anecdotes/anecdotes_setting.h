#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace hohmodar {

// The one setting, how many anecdotes one command shows, kept in the settings file under
// "anecs_show" in section "--".

// The stored value, or current when the file, section or key is missing or the text is no integer;
// 1 when reading fails in any way.
std::int32_t LoadAnecdotesShown(const std::filesystem::path& settingsFile, std::int32_t current) noexcept;

// Writes the value as decimal text, making the file's folder first where it is missing; a settings file
// that cannot be written is left as it was, silently.
void SaveAnecdotesShown(const std::filesystem::path& settingsFile, std::int32_t value) noexcept;

// The setting an answer of the setting dialog gives: its integer, or 1 for any other text.
std::int32_t AnecdotesShownFromAnswer(std::string_view answer);

} // namespace hohmodar
