/*
 * Turns fortune-cookie sources into the anecdote collection. Read walks a source's lines, handing
 * text lines to Line and each separator to EndEntry, which stores a finished entry in values_ or
 * records it as too long or empty. Line builds the pending entry a line at a time: it converts
 * each line to narrow text, joins lines with line marks, and holds blank lines aside until a text
 * line follows. Once the text can no longer fit, Line keeps only the entry's length. Add and
 * AddFile may run any number of times before Finish, which writes [config] count and [data] 0 to
 * n-1 and moves result_ out.
 */
#include "packs/fortune_import.h"

#include <algorithm>
#include <string_view>

#include "packs/file_lines.h"
#include "packs/profile_output.h"
#include "packs/source_text.h"
#include "profile/profile_lines.h"
#include "profile/profile_reader.h"

namespace hohmodar {
namespace {

constexpr const char* kBlanks = " \t\v\f"; // as IsProfileBlank has them

bool IsBlankLine(std::string_view line)
{
    return TrimProfileBlanks(line).empty();
}

bool IsSeparator(std::string_view line)
{
    // Both tests are needed: "  %" is text, while "% " is a separator.
    return TrimProfileBlanks(line) == "%" && line.front() == '%';
}

} // namespace

FortuneImporter::FortuneImporter(std::string encoding, unsigned codePage)
    : encoding_(std::move(encoding)), codePage_(codePage)
{
}

void FortuneImporter::Add(const std::string& name, std::string_view bytes)
{
    TextLines lines(bytes);
    Read(name, lines);
}

void FortuneImporter::AddFile(const std::string& name, const std::filesystem::path& path)
{
    FileLines lines(path);
    Read(name, lines);
}

void FortuneImporter::Read(const std::string& name, LineSource& lines)
{
    // Each source starts a fresh entry, so no entry runs across two sources.
    entry_ = Pending{};
    bool afterSeparator = false;
    SourceLine line;
    while (lines.Next(line)) {
        if (!IsSeparator(line.text)) {
            Line(line.text, line.number, line.cut);
            continue;
        }
        // Blanks before the first separator or after the last are no entry of their own.
        EndEntry(name, afterSeparator);
        afterSeparator = true;
    }
    EndEntry(name, false);
}

void FortuneImporter::Line(std::string_view line, std::size_t number, bool cut)
{
    Pending& entry = entry_;
    // A cut line is never taken as blank, since its unread part may hold text.
    if (!cut && IsBlankLine(line)) {
        if (entry.firstLine == 0)
            return; // blank lines before the entry are dropped
        // Kept only if a line follows them, and then only while the entry may still fit.
        entry.blanksLength += 1 + line.size();
        if (entry.length + entry.blanksLength < kMaxValueLength)
            entry.blanks.append(1, kLineMark).append(line);
        return;
    }
    std::size_t replaced = 0;
    std::string narrow = SourceToNarrow(line, encoding_, &replaced, codePage_);
    entry.replaced += replaced;
    entry.cut = entry.cut || cut;
    if (entry.firstLine == 0) {
        entry.firstLine = number;
        // Leading blanks go only from the first line: "  Hello" becomes "Hello".
        narrow.erase(0, std::min(narrow.find_first_not_of(kBlanks), narrow.size()));
    } else {
        // A following line brings in the held blank lines and one mark; the previous line's
        // trailing blanks stay, since a line now follows them.
        entry.length += entry.blanksLength + 1;
        entry.value.append(entry.blanks).append(1, kLineMark);
    }
    entry.blanks.clear();
    entry.blanksLength = 0;
    const std::size_t last = narrow.find_last_not_of(kBlanks);
    // For "Hi  ", trailing is 2.
    entry.trailing = narrow.size() - (last == std::string::npos ? 0 : last + 1);
    entry.length += narrow.size();
    // Trailing blanks are left out of the test, since they may still be dropped. Once over the
    // limit, the length only grows, so the entry stays too long.
    if (entry.length - entry.trailing > kMaxValueLength) {
        std::string().swap(entry.value); // too long whatever follows: only its length is needed
        return;
    }
    entry.value += narrow;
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
        // Each value is freed once written, so the values and the collection are not both held in
        // full.
        std::string().swap(values_[i]); // what is written goes as it is written
    }
    result_.collection = std::move(collection);
    result_.anecdotes = values_.size();
    values_.clear();
    return std::move(result_);
}

void FortuneImporter::EndEntry(const std::string& source, bool counts)
{
    Pending entry = std::move(entry_);
    entry_ = Pending{};
    if (entry.firstLine == 0) {
        if (counts)
            ++result_.emptySkipped;
        return;
    }
    // For "Hi  " as the last line, length is 4 and trailing is 2, so the value is cut to "Hi". The
    // held blank lines are never counted, so they go too.
    const std::size_t length = entry.length - entry.trailing;
    if (entry.cut || length > kMaxValueLength) {
        result_.tooLong.push_back(LongFortune{source, entry.firstLine, length});
        return;
    }
    entry.value.resize(length);
    // Replaced characters are counted only for entries that are stored.
    result_.replaced += entry.replaced;
    values_.push_back(std::move(entry.value));
}

FortuneImport ImportFortunes(std::span<const FortuneSource> sources, const std::string& encoding, unsigned codePage)
{
    FortuneImporter importer(encoding, codePage);
    for (const FortuneSource& source : sources)
        importer.Add(source.name, source.bytes);
    return importer.Finish();
}

} // namespace hohmodar
