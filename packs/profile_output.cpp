/*
 * Writes profile text that the reader gives back as meant, with extra quote pairs, joined entries
 * and CR LF line ends.
 */
#include "packs/profile_output.h"

#include "profile/profile_lines.h"
#include "profile/profile_reader.h"

namespace hohmodar {

std::string StoredProfileValue(std::string_view text)
{
    if (!IsInQuotePair(text))
        return std::string(text);
    const char quote = text.front();
    std::string stored;
    stored.reserve(text.size() + 2);
    // For example, text "hi" with its quotes is stored as ""hi""; the reader takes off the outer
    // pair and gives back "hi".
    stored.append(1, quote).append(text).append(1, quote);
    return stored;
}

bool JoinEntry(std::string& value, std::string_view text)
{
    const std::size_t length = value.size() + (value.empty() ? 0 : kEntryBreak.size()) + text.size();
    // The length is checked before anything is appended, so a refused entry leaves value as it
    // was.
    if (length > kMaxValueLength)
        return false;
    if (!value.empty())
        value += kEntryBreak;
    value += text;
    return true;
}

void AppendProfileSection(std::string& file, std::string_view name)
{
    file.append("[").append(name).append("]\r\n");
}

void AppendProfileEntry(std::string& file, std::string_view key, std::string_view text)
{
    file.append(key).append("=").append(StoredProfileValue(text)).append("\r\n");
}

} // namespace hohmodar
