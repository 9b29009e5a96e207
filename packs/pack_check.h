#pragma once
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_lookup.h"

namespace hohmodar {

// What a data-pack author should hear about the seven files: each finding names its file, section,
// line and key. An error breaks the program's use of the pack (a rule month outside 1..12 stops every
// day report; a file that cannot be read; a collection whose count leaves it without anecdotes);
// a warning is text the program reads other than its author meant, or never reads at all. Keys are
// judged as the program judges them under Russian regional settings (date separator ".", day first),
// in a leap year, so that 29.02 names a day.
struct Finding {
    enum class Severity { Warning, Error };
    Severity severity = Severity::Warning;
    std::string file;
    std::string section;  // narrow text; empty for the whole file
    std::size_t line = 0; // 1-based; 0 for the whole file
    std::string key;      // narrow text; empty for a section or the whole file
    std::string message;  // ASCII
};

// An event file's bytes, with the sections the day report reads from it.
std::vector<Finding> CheckEventFile(const std::string& fileName, std::string_view bytes,
                                    std::span<const std::string> sections, unsigned codePage);

// The anecdote collection's bytes.
std::vector<Finding> CheckAnecdoteFile(const std::string& fileName, std::string_view bytes, unsigned codePage);

struct FolderCheck {
    std::vector<Finding> findings;
    std::vector<std::string> checked; // the file names present, in the order checked
    std::vector<std::string> missing; // absent files are no fault: the program does without them
};

// "anecs.dat" and the six event files, each where dataFiles finds it.
FolderCheck CheckDataPacks(const FileLookup& dataFiles, unsigned codePage);

} // namespace hohmodar
