#include "packs/fortune_import.h"

#include <string_view>

#include "packs/profile_output.h"
#include "packs/source_text.h"
#include "profile/profile_lines.h"
#include "profile/profile_reader.h"

namespace hohmodar {
namespace {

bool IsBlankLine(std::string_view line)
{
    return TrimProfileBlanks(line).empty();
}

bool IsSeparator(std::string_view line)
{
    return TrimProfileBlanks(line) == "%" && line.front() == '%';
}

} // namespace

FortuneImporter::FortuneImporter(std::string encoding, unsigned codePage)
    : encoding_(std::move(encoding)), codePage_(codePage)
{
}

void FortuneImporter::Add(const std::string& name, std::string_view bytes)
{
    LineSplitter splitter(bytes);
    std::vector<std::string_view> lines;
    std::size_t number = 0;
    std::size_t first = 1;
    bool afterSeparator = false;
    LineSpan span;
    while (splitter.Next(span)) {
        ++number;
        const std::string_view line = bytes.substr(span.begin, span.end - span.begin);
        if (!IsSeparator(line)) {
            lines.push_back(line);
            continue;
        }
        // Blanks before the first separator or after the last are no entry of their own.
        Entry(name, first, lines, afterSeparator);
        lines.clear();
        first = number + 1;
        afterSeparator = true;
    }
    Entry(name, first, lines, false);
}

FortuneImport FortuneImporter::Finish()
{
    std::string collection;
    AppendProfileSection(collection, "config");
    AppendProfileEntry(collection, "count", std::to_string(values_.size()));
    collection += "\r\n";
    AppendProfileSection(collection, "data");
    std::size_t size = collection.size();
    for (std::size_t i = 0; i < values_.size(); ++i)
        size += std::to_string(i).size() + values_[i].size() + 5; // "=", a quote pair at most, CR LF
    collection.reserve(size);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        AppendProfileEntry(collection, std::to_string(i), values_[i]);
        std::string().swap(values_[i]); // what is written goes as it is written
    }
    result_.collection = std::move(collection);
    result_.anecdotes = values_.size();
    values_.clear();
    return std::move(result_);
}

void FortuneImporter::Entry(const std::string& source, std::size_t firstLine, const std::vector<std::string_view>& lines, bool counts)
{
    std::size_t begin = 0;
    std::size_t end = lines.size();
    while (begin < end && IsBlankLine(lines[begin]))
        ++begin;
    while (end > begin && IsBlankLine(lines[end - 1]))
        --end;
    if (begin == end) {
        if (counts)
            ++result_.emptySkipped;
        return;
    }
    firstLine += begin;
    std::size_t replaced = 0;
    std::string narrow;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin)
            narrow += kLineMark;
        std::size_t replacedInLine = 0;
        narrow += SourceToNarrow(lines[i], encoding_, &replacedInLine, codePage_);
        replaced += replacedInLine;
    }
    const std::string_view value = TrimProfileBlanks(narrow);
    if (value.size() > kMaxValueLength) {
        result_.tooLong.push_back(LongFortune{source, firstLine, value.size()});
        return;
    }
    result_.replaced += replaced;
    values_.emplace_back(value);
}

FortuneImport ImportFortunes(std::span<const FortuneSource> sources, const std::string& encoding, unsigned codePage)
{
    FortuneImporter importer(encoding, codePage);
    for (const FortuneSource& source : sources)
        importer.Add(source.name, source.bytes);
    return importer.Finish();
}

} // namespace hohmodar
