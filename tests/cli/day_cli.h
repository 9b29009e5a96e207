#pragma once
// What the tests of the day command on both systems and on POSIX alone share.
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The one note of a report whose date separator lets no fixed key fall on any day.
inline std::string SeparatorNote(char separator)
{
    return "hohmodar-cli: note: the date separator is \"" + std::string(1, separator) +
           "\", not \".\", so no DD.MM key falls on any day\n";
}
