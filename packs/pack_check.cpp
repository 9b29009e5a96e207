#include "packs/pack_check.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "anecdotes/whole_file.h"
#include "core/clock.h"
#include "core/exceptions.h"
#include "core/int_or_default.h"
#include "core/regional_settings.h"
#include "events/day_report.h"
#include "events/event_keys.h"
#include "events/key_parser.h"
#include "packs/pack_scan.h"
#include "profile/ini_file.h"
#include "profile/name_fold.h"
#include "profile/profile_encoding.h"

namespace hohmodar {
namespace {

using Severity = Finding::Severity;

constexpr const char* kAnecdoteFile = "anecs.dat";

std::string Number(std::size_t n)
{
    return std::to_string(n);
}

class Checker {
public:
    Checker(const std::string& fileName, std::string_view bytes, unsigned codePage)
        : file_(fileName), fold_(FoldTableFor(codePage))
    {
        const ProfileEncoding encoding = EncodingOf(bytes);
        try {
            text_ = encoding == ProfileEncoding::Narrow
                        ? std::string(bytes)
                        : ToNarrow(bytes.substr(ByteOrderMarkSize(encoding)), encoding, codePage);
        } catch (const std::runtime_error&) {
            // The program reads such a file as empty.
            Add(Severity::Error, {}, 0, {}, "the file's text cannot be decoded, so the program reads it as empty");
            return;
        }
        readable_ = true;
        scan_ = ScanProfileLines(text_);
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

    // For each key line of the section, the index of the line with the key's first occurrence, which
    // answers every read of the key.
    std::vector<std::size_t> FirstOccurrences(const ScannedSection& section) const
    {
        std::unordered_map<std::string, std::size_t> first;
        std::vector<std::size_t> result;
        result.reserve(section.keys.size());
        for (std::size_t i = 0; i < section.keys.size(); ++i)
            result.push_back(first.try_emplace(Folded(section.keys[i].key), i).first->second);
        return result;
    }

    // Repeats and long values, which matter in every section. Gives how many of the key lines a
    // listing of the section holds, when the program lists it.
    std::size_t CheckEntries(const ScannedSection& section, bool listed)
    {
        const std::vector<ScannedKey>& keys = section.keys;
        const std::vector<std::size_t> first = FirstOccurrences(section);
        std::size_t used = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const ScannedKey& entry = keys[i];
            used += entry.key.size() + 1;
            if (listed && used > TIniFile::kKeyListBytes) {
                Add(Severity::Warning, section.name, entry.line, entry.key,
                    "the section's key names pass the " + Number(TIniFile::kKeyListBytes) +
                        " bytes the program lists: this key and the " + Number(keys.size() - i - 1) +
                        " after it are never read");
                return i;
            }
            if (first[i] != i) {
                Add(Severity::Warning, section.name, entry.line, entry.key,
                    "the key repeats line " + Number(keys[first[i]].line) +
                        ": the program gives that line's value here too, and this line's value never shows");
            } else if (entry.value.size() > TIniFile::kMaxValueLength) {
                Add(Severity::Warning, section.name, entry.line, entry.key,
                    "the value has " + Number(entry.value.size()) + " characters: the program reads only the first " +
                        Number(TIniFile::kMaxValueLength));
            }
        }
        return keys.size();
    }

    // The key's first line in the section, or nullptr.
    const ScannedKey* Find(const ScannedSection& section, std::string_view key) const
    {
        for (const ScannedKey& entry : section.keys)
            if (NamesEqual(entry.key, key, fold_))
                return &entry;
        return nullptr;
    }

private:
    std::string Folded(std::string_view name) const
    {
        std::string folded(name);
        for (char& c : folded)
            c = static_cast<char>(fold_[static_cast<unsigned char>(c)]);
        return folded;
    }

    std::string file_;
    const FoldTable& fold_;
    bool readable_ = false;
    std::string text_;
    std::vector<ScannedSection> scan_;
    std::vector<Finding> findings_;
};

bool ContainsIgnoringCase(std::string_view text, std::string_view word)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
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
    if (key.find("WDM") != std::string_view::npos) {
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
    std::string message = "neither a DD.MM date nor a WDM rule: the key falls on no day";
    if (ParseDateKey(key, context.settings.dateSeparator, DateOrderOf(context.settings.shortDateFormat)))
        message = "no such day: the key falls on no day";
    else if (ContainsIgnoringCase(key, "WDM"))
        message = "the rule marker must be WDM in capitals: the key falls on no day";
    checker.Add(Severity::Warning, section, line, key, std::move(message));
}

// A key the anecdote command asks for: decimal digits, no sign, no leading zero.
bool AnecdoteNumber(std::string_view key, std::uint64_t& number)
{
    if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0'))
        return false;
    number = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// As TIniFile::ReadInteger reads it.
std::int32_t ProfileInteger(std::string text)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = "$" + text.substr(2);
    return IntOrDefault(text, 0);
}

} // namespace

std::vector<Finding> CheckEventFile(const std::string& fileName, std::string_view bytes,
                                    std::span<const std::string> sections, unsigned codePage)
{
    Checker checker(fileName, bytes, codePage);
    if (!checker.Readable())
        return checker.Findings();
    const FixedClock leapYear(LocalDateTime{Date{2024, 1, 1}});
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
    }
    if (!any) {
        std::string names;
        for (const std::string& name : sections)
            names += (names.empty() ? "[" : ", [") + name + "]";
        checker.Add(Severity::Warning, {}, 0, {}, "none of the sections the day report reads is in the file: " + names);
    }
    return checker.Findings();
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
        count = ProfileInteger(std::string(countLine->value.substr(0, TIniFile::kMaxValueLength)));
        if (count <= 0)
            checker.Add(Severity::Error, config->name, countLine->line, countLine->key,
                        "count reads as " + std::to_string(count) +
                            (count == 0 ? ": the program shows the outdated-collection message instead of anecdotes"
                                        : ": practically every anecdote the program draws shows empty"));
    }

    std::set<std::uint64_t> present;
    if (data) {
        checker.CheckEntries(*data, false);
        for (const ScannedKey& entry : data->keys) {
            std::uint64_t number = 0;
            const bool numbered = AnecdoteNumber(entry.key, number);
            if (count > 0 && (!numbered || number >= static_cast<std::uint64_t>(count))) {
                checker.Add(Severity::Warning, data->name, entry.line, entry.key,
                            "anecdote keys are the numbers 0 to count - 1 (here 0 to " + std::to_string(count - 1) +
                                "): this one is never shown");
            } else if (numbered) {
                present.insert(number);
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

FolderCheck CheckDataFolder(const std::filesystem::path& folder, unsigned codePage)
{
    FolderCheck result;
    const auto check = [&](const std::string& name, const auto& run) {
        const std::filesystem::path path = folder / name;
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
            result.missing.push_back(name);
            return;
        }
        result.checked.push_back(name);
        std::vector<Finding> findings;
        try {
            findings = run(ReadWholeFile(path));
        } catch (const EFOpenError& e) {
            findings.push_back(Finding{Severity::Error, name, {}, 0, {}, e.Message()});
        }
        result.findings.insert(result.findings.end(), findings.begin(), findings.end());
    };
    check(kAnecdoteFile, [&](const std::string& bytes) { return CheckAnecdoteFile(kAnecdoteFile, bytes, codePage); });
    for (const EventFile& file : EventFiles())
        check(file.fileName, [&](const std::string& bytes) {
            return CheckEventFile(file.fileName, bytes, file.sections, codePage);
        });
    return result;
}

} // namespace hohmodar
