// Random export sources, every byte and every length, through the export's reading of its source and
// its statements, each statement held to the plain definition: split the text byte by byte, take the
// first line whose name is the number's decimal text, and spell the statement out step by step.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "anecdotes/numbered_values.h"
#include "anecdotes/source_lines.h"
#include "anecdotes/sql_text.h"

namespace {

constexpr std::size_t kNumbers = 15694;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// CR LF, a lone CR or a lone LF ends a line; a break at the very end adds none; a NUL ends the text.
std::vector<std::string> PlainLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        line += c;
        open = true;
    }
    if (open)
        lines.push_back(line);
    return lines;
}

std::string PlainValue(const std::vector<std::string>& lines, std::size_t number)
{
    const std::string name = std::to_string(number);
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && line.substr(0, equals) == name)
            return line.substr(equals + 1);
    }
    return "";
}

std::string Replaced(const std::string& text, char from, const std::string& to)
{
    std::string result;
    for (const char c : text)
        result += c == from ? to : std::string(1, c);
    return result;
}

std::string PlainStatement(const std::string& value)
{
    std::string web;
    for (const char c : Replaced(value, '\x01', "<br />")) {
        const auto b = static_cast<unsigned char>(c);
        const bool kept = (b >= 0x20 && b <= 0x7E) || b == 0xA8 || b == 0xAB || b == 0xB8 || b == 0xB9 || b == 0xBB ||
                          b >= 0xC0;
        web += kept ? c : '?';
    }
    const std::string sql = Replaced(Replaced(web, '\'', "\""), '\\', "\\\\");
    return "INSERT INTO nuke_quarmelanecdot00 VALUES (NULL, '" + sql + "');\r\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = PlainLines(text);
    const std::vector<std::string_view> split = hohmodar::SplitSourceLines(text);
    Check(split.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        Check(split[i] == lines[i]);

    // Every number a line names, and a few others; the rest have no line and an empty statement.
    std::vector<bool> named(kNumbers, false);
    for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{10}, kNumbers - 1})
        named[n] = true;
    for (const std::string& line : lines) {
        const std::string name = line.substr(0, line.find('='));
        if (!name.empty() && name.size() <= 5 && name.find_first_not_of("0123456789") == std::string::npos)
            named[std::stoul(name) % kNumbers] = true;
    }
    const std::vector<std::string_view> values = hohmodar::FirstValuesByNumber(split, kNumbers);
    for (std::size_t n = 0; n < kNumbers; ++n) {
        if (named[n])
            Check(hohmodar::SqlStatement(values[n]) == PlainStatement(PlainValue(lines, n)));
        else
            Check(values[n].empty());
    }
    return 0;
}
