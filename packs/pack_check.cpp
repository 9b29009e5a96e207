#include "packs/pack_check.h"

#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "anecdotes/anecdote_number.h"
#include "anecdotes/random_anecdotes.h"
#include "core/clock.h"
#include "core/exceptions.h"
#include "core/int_or_default.h"
#include "core/regional_settings.h"
#include "events/church_keys.h"
#include "events/day_report.h"
#include "events/event_keys.h"
#include "events/key_parser.h"
#include "core/whole_file.h"
#include "packs/repeated_entries.h"
#include "profile/name_fold.h"
#include "profile/name_order.h"
#include "profile/profile_encoding.h"
#include "profile/profile_reader.h"

namespace hohmodar {
namespace {

using Severity = Finding::Severity;

// Keys are judged in a leap year, so that 29.02 names a day.
constexpr int kCheckYear = 2024;

std::string Number(std::size_t n)
{
    return std::to_string(n);
}

// Where the lines of a profile file stand: what the reader's one pass hands on, with line numbers.
struct ScannedKey {
    std::size_t line = 0;
    std::string_view key;
    std::string_view value; // before the cut to kMaxValueLength
};

struct ScannedSection {
    std::size_t line = 0; // of the header; 0 for the lines before the first header
    std::string_view name;
    std::vector<ScannedKey> keys;
};

class Checker {
public:
    Checker(const std::string& fileName, std::string_view bytes, unsigned codePage)
        : file_(fileName), fold_(FoldTableFor(codePage))
    {
        try {
            decoded_ = DecodedProfileText(bytes, codePage);
        } catch (const std::runtime_error&) {
            // The program reads such a file as empty.
            Add(Severity::Error, {}, 0, {}, "the file's text cannot be decoded, so the program reads it as empty");
            return;
        }
        readable_ = true;
        scan_.emplace_back();
        ReadProfileLines(decoded_ ? std::string_view(*decoded_) : bytes, [this](const ProfileLine& line) {
            if (line.kind == ProfileLine::Kind::Header)
                scan_.push_back(ScannedSection{line.number, line.section, {}});
            else
                scan_.back().keys.push_back(ScannedKey{line.number, line.key, line.value});
        });
    }

    bool Readable() const { return readable_; }
    std::vector<Finding> Findings() { return std::move(findings_); }

    void Add(Severity severity, std::string_view section, std::size_t line, std::string_view key, std::string message)
    {
        findings_.push_back(Finding{severity, file_, std::string(section), line, std::string(key), std::move(message)});
    }

    // The first occurrence of the section, which alone the reader reads; its later headers are told
    // of, since the reader skips them to their end. Nothing when the file has none.
    const ScannedSection* Section(std::string_view name)
    {
        const ScannedSection* first = nullptr;
        for (const ScannedSection& section : scan_) {
            if (section.line == 0 || !NamesEqual(section.name, name, fold_))
                continue;
            if (!first)
                first = &section;
            else
                Add(Severity::Warning, section.name, section.line, {},
                    "the section repeats line " + Number(first->line) + ": the program never reads it");
        }
        return first;
    }

    // Repeats and long values, which matter in every section. Gives how many of the key lines a
    // listing of the section holds, when the program lists it.
    std::size_t CheckEntries(const ScannedSection& section, bool listed)
    {
        const std::vector<ScannedKey>& keys = section.keys;
        std::vector<std::string_view> names;
        for (const ScannedKey& entry : keys)
            names.push_back(entry.key);
        const std::vector<std::size_t> firsts = FirstOccurrences(names, fold_);
        const std::size_t count = listed ? ListedKeyCount(names) : keys.size();
        if (count < keys.size())
            Add(Severity::Warning, section.name, keys[count].line, keys[count].key,
                "the section's key names pass the " + Number(kKeyListBytes) + " bytes the program lists: this key and the " +
                    Number(keys.size() - count - 1) + " after it are never read");
        for (std::size_t i = 0; i < count; ++i) {
            const ScannedKey& entry = keys[i];
            const std::size_t first = firsts[i];
            if (first != i) {
                Add(Severity::Warning, section.name, entry.line, entry.key,
                    "the key repeats line " + Number(keys[first].line) +
                        ": the program gives that line's value here too, and this line's value never shows");
            } else if (entry.value.size() > kMaxValueLength) {
                Add(Severity::Warning, section.name, entry.line, entry.key,
                    "the value has " + Number(entry.value.size()) + " characters: the program reads only the first " +
                        Number(kMaxValueLength));
            }
        }
        return count;
    }

    // The listed entries of the section as the report reads them: each key's first line, its value cut
    // where the reader cuts it.
    void ReadEntries(const ScannedSection& section, std::size_t listed, std::vector<ReportedEntry>& read) const
    {
        std::vector<std::string_view> names;
        for (const ScannedKey& entry : section.keys)
            names.push_back(entry.key);
        const std::vector<std::size_t> firsts = FirstOccurrences(names, fold_);
        for (std::size_t i = 0; i < listed; ++i)
            if (firsts[i] == i)
                read.push_back(ReportedEntry{file_, std::string(section.name), section.keys[i].line,
                                             std::string(section.keys[i].key),
                                             std::string(section.keys[i].value.substr(0, kMaxValueLength))});
    }

    // The key's first line in the section, or nullptr.
    const ScannedKey* Find(const ScannedSection& section, std::string_view key) const
    {
        for (const ScannedKey& entry : section.keys)
            if (NamesEqual(entry.key, key, fold_))
                return &entry;
        return nullptr;
    }

    const FoldTable& Fold() const { return fold_; }

private:
    std::string file_;
    const FoldTable& fold_;
    bool readable_ = false;
    std::optional<std::string> decoded_;
    std::vector<ScannedSection> scan_;
    std::vector<Finding> findings_;
};

// The rule marker in any letter case, which the program does not take for one.
bool HasMarkerInAnyCase(std::string_view key, const FoldTable& fold)
{
    for (std::size_t i = 0; i + 3 <= key.size(); ++i)
        if (NamesEqual(key.substr(i, 3), "WDM", fold))
            return true;
    return false;
}

bool StartsWithWord(std::string_view key, std::string_view word, const FoldTable& fold)
{
    return key.size() >= word.size() && NamesEqual(key.substr(0, word.size()), word, fold);
}

// What is wrong with a key that looks meant for a church-year kind but is none, or nullptr for a
// key that does not look so: a feast's name, or J and a digit.
const char* MalformedChurchKey(std::string_view key, const FoldTable& fold)
{
    if (StartsWithWord(key, kPaskhaWord, fold) || StartsWithWord(key, kEasterWord, fold))
        return "a feast key is Paskha or Easter alone, or followed by + or - and one to three digits";
    const auto digit = [key](std::size_t at) { return at < key.size() && key[at] >= '0' && key[at] <= '9'; };
    if (!StartsWithWord(key, "J", fold) || !digit(1))
        return nullptr;
    if (key.size() == 6 && digit(2) && key[3] == '.' && digit(4) && digit(5))
        return "no such day in the Julian calendar, even in a leap year";
    return "a Julian key is J and a date written DD.MM";
}

// A feast moved by its offset into another year is no day of the feast's year.
void CheckFeastYear(Checker& checker, std::string_view section, std::size_t line, std::string_view key,
                    const ChurchKey& church)
{
    const YearsLeft left = FeastYearsLeft(church);
    if (left.years == YearsLeft::kYearsLooked)
        checker.Add(Severity::Warning, section, line, key,
                    "the offset moves the feast's day out of its year: the key falls on no day");
    else if (left.first)
        checker.Add(Severity::Warning, section, line, key,
                    "the offset moves the feast's day out of its year in some years, as in " + std::to_string(*left.first) +
                        ": the key falls on no day then");
}

// What is wrong with a key that holds "..", which only a span does.
const char* MalformedSpan(std::string_view key)
{
    const std::size_t dots = key.find("..");
    const std::size_t at = key.find('@', dots);
    const std::string_view first = key.substr(0, dots);
    const std::string_view last = key.substr(dots + 2, at == std::string_view::npos ? std::string_view::npos : at - dots - 2);
    if (!ParseSpanEnd(first))
        return "a span is A..B or A..B@W, and its first day A is no DD.MM, JDD.MM, Paskha+-N or Easter+-N key";
    if (!ParseSpanEnd(last))
        return "a span is A..B or A..B@W, and its last day B is no DD.MM, JDD.MM, Paskha+-N or Easter+-N key";
    return "a span's weekdays after @ are the numbers 1 (Monday) to 7 (Sunday), separated by commas";
}

// Why the key falls on no day, or why it stops the report; nothing for a key that names a day.
void CheckKey(Checker& checker, std::string_view section, std::size_t line, std::string_view key,
              const KeyContext& context)
{
    if (const auto date = RecognizeDate(key, context)) {
        // The report compares the key's text with today's, never the date it names.
        char text[8];
        std::snprintf(text, sizeof text, "%02d.%02d", date->day, date->month);
        if (key != text)
            checker.Add(Severity::Warning, section, line, key, "a date not written DD.MM: the key falls on no day");
        return;
    }
    if (HasRuleMarker(key)) {
        try {
            RuleToDate(key, context);
        } catch (const EConvertError&) {
            const auto rule = ParseRuleKey(key);
            checker.Add(Severity::Error, section, line, key,
                        "the rule's month " + std::to_string(rule ? rule->month : 0) +
                            " lies outside 1 to 12: this key stops every day report");
        }
        return;
    }
    if (const auto church = ParseChurchKey(key)) {
        CheckFeastYear(checker, section, line, key, *church);
        return;
    }
    if (MayBeSpanKey(key)) {
        if (const auto span = ParseSpanKey(key)) {
            for (const SpanEnd* end : {&span->first, &span->last})
                if (end->church)
                    CheckFeastYear(checker, section, line, key, *end->church);
        } else {
            checker.Add(Severity::Warning, section, line, key, std::string(MalformedSpan(key)) + ": the key falls on no day");
        }
        return;
    }
    std::string message = "neither a DD.MM date nor a WDM rule: the key falls on no day";
    if (ParseDateKey(key, context.settings.dateSeparator, DateOrderOf(context.settings.shortDateFormat)))
        message = "no such day: the key falls on no day";
    else if (HasMarkerInAnyCase(key, checker.Fold()))
        message = "the rule marker must be WDM in capitals: the key falls on no day";
    else if (const char* church = MalformedChurchKey(key, checker.Fold()))
        message = std::string(church) + ": the key falls on no day";
    checker.Add(Severity::Warning, section, line, key, std::move(message));
}

} // namespace

namespace {

// The event file's findings; the entries the day report reads go to read, when given.
std::vector<Finding> CheckEvents(const std::string& fileName, std::string_view bytes,
                                 std::span<const std::string> sections, unsigned codePage,
                                 std::vector<ReportedEntry>* read)
{
    Checker checker(fileName, bytes, codePage);
    if (!checker.Readable())
        return checker.Findings();
    const FixedClock leapYear(LocalDateTime{Date{kCheckYear, 1, 1}});
    const RegionalSettings settings = RussianRegionalSettings();
    const KeyContext context{leapYear, settings};
    bool any = false;
    for (const std::string& name : sections) {
        const ScannedSection* section = checker.Section(name);
        if (!section)
            continue;
        any = true;
        // The report tests every listed line, a repeated key's too.
        const std::size_t listed = checker.CheckEntries(*section, true);
        for (std::size_t i = 0; i < listed; ++i)
            CheckKey(checker, section->name, section->keys[i].line, section->keys[i].key, context);
        if (read)
            checker.ReadEntries(*section, listed, *read);
    }
    if (!any) {
        std::string names;
        for (const std::string& name : sections)
            names += (names.empty() ? "[" : ", [") + name + "]";
        checker.Add(Severity::Warning, {}, 0, {}, "none of the sections the day report reads is in the file: " + names);
    }
    return checker.Findings();
}

} // namespace

std::vector<Finding> CheckEventFile(const std::string& fileName, std::string_view bytes,
                                    std::span<const std::string> sections, unsigned codePage)
{
    return CheckEvents(fileName, bytes, sections, codePage, nullptr);
}

std::vector<Finding> CheckAnecdoteFile(const std::string& fileName, std::string_view bytes, unsigned codePage)
{
    Checker checker(fileName, bytes, codePage);
    if (!checker.Readable())
        return checker.Findings();
    const ScannedSection* config = checker.Section("config");
    const ScannedSection* data = checker.Section("data");

    std::int32_t count = 0;
    const ScannedKey* countLine = config ? checker.Find(*config, "count") : nullptr;
    if (config)
        checker.CheckEntries(*config, false);
    if (!countLine) {
        checker.Add(Severity::Error, config ? config->name : "config", config ? config->line : 0, "count",
                    "no count: the program shows the outdated-collection message instead of anecdotes");
    } else {
        count = IntOrDefault(countLine->value.substr(0, kMaxValueLength), 0);
        if (count <= 0)
            checker.Add(Severity::Error, config->name, countLine->line, countLine->key,
                        "count reads as " + std::to_string(count) +
                            (count == 0 ? ": the program shows the outdated-collection message instead of anecdotes"
                                        : ": practically every anecdote the program draws shows empty"));
    }

    std::set<std::uint32_t> present;
    if (data) {
        checker.CheckEntries(*data, false);
        for (const ScannedKey& entry : data->keys) {
            const auto number = AnecdoteNumberOf(entry.key);
            if (count > 0 && (!number || *number >= static_cast<std::uint32_t>(count))) {
                checker.Add(Severity::Warning, data->name, entry.line, entry.key,
                            "anecdote keys are the numbers 0 to count - 1 (here 0 to " + std::to_string(count - 1) +
                                "): this one is never shown");
            } else if (number) {
                present.insert(*number);
            }
        }
    }
    if (count > 0 && present.size() < static_cast<std::size_t>(count)) {
        const std::size_t missing = static_cast<std::size_t>(count) - present.size();
        checker.Add(Severity::Warning, config->name, countLine->line, countLine->key,
                    "count is " + std::to_string(count) + ", but [data] holds " + Number(present.size()) +
                        " of the anecdotes 0 to " + std::to_string(count - 1) + ": the draws of the other " +
                        Number(missing) + " show empty");
    }
    return checker.Findings();
}

FolderCheck CheckDataPacks(const FileLookup& dataFiles, unsigned codePage)
{
    FolderCheck result;
    const auto check = [&](const std::string& name, const auto& run) {
        // Where no regular file is found, the program passes over what stands in the fallback place;
        // the pack's author hears why it cannot be read.
        const std::filesystem::path path = dataFiles.PathOf(name);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
            result.missing.push_back(name);
            return;
        }
        result.checked.push_back(name);
        std::vector<Finding> findings;
        try {
            findings = run(ReadWholeFile(path).View());
        } catch (const EFOpenError& e) {
            findings.push_back(Finding{Severity::Error, name, {}, 0, {}, e.Message()});
        }
        result.findings.insert(result.findings.end(), findings.begin(), findings.end());
    };
    check(kCollectionFile, [&](std::string_view bytes) { return CheckAnecdoteFile(kCollectionFile, bytes, codePage); });
    std::vector<ReportedEntry> entries;
    for (const EventFile& file : EventFiles())
        check(file.fileName, [&](std::string_view bytes) {
            return CheckEvents(file.fileName, bytes, file.sections, codePage, &entries);
        });
    const std::vector<Finding> repeated = FindRepeatedEntries(entries, kCheckYear, codePage);
    result.findings.insert(result.findings.end(), repeated.begin(), repeated.end());
    return result;
}

} // namespace hohmodar
