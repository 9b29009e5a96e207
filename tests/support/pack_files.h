#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/narrow_text.h"
#include "profile/ini_file.h"
#include "tests/support/temp_folder.h"

// Test texts are written in UTF-8; the packs hold narrow text.
inline std::string N(const std::string& utf8)
{
    return hohmodar::Utf8ToNarrow(utf8);
}

// The anecdotes of a collection as the program reads them: count, then keys 0 .. count - 1.
inline std::vector<std::string> ReadBackAnecdotes(const TempFolder& folder, const std::string& collection)
{
    WriteBytes(folder / "anecs.dat", collection);
    hohmodar::TIniFile file(folder / "anecs.dat");
    std::vector<std::string> anecdotes;
    const int count = file.ReadInteger("config", "count", 0);
    for (int i = 0; i < count; ++i)
        anecdotes.push_back(file.ReadString("data", std::to_string(i), "<missing>"));
    return anecdotes;
}

// A section's key=value lines as the day report lists them.
inline std::vector<std::string> ReadBackSection(const TempFolder& folder, const std::string& eventFile,
                                                const std::string& section)
{
    WriteBytes(folder / "events.edt", eventFile);
    hohmodar::TIniFile file(folder / "events.edt");
    std::vector<std::string> lines;
    for (const hohmodar::ProfileEntry& entry : file.ReadSectionValues(section))
        lines.push_back(std::string(entry.key) + "=" + std::string(entry.value));
    return lines;
}

// A fixture folder of the data-pack tools' tests.
inline std::filesystem::path PackFixture(const std::string& name)
{
    return std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "packs" / name;
}
