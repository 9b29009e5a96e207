#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

#include "core/narrow_text.h"
#include "profile/ini_file.h"
#include "profile/name_fold.h"
#include "tests/profile/profile_files.h"
#include "tests/support/temp_folder.h"

// Our profile reader and writer against the system's profile functions (Wine's, here), on generated
// files that each show one rule of the dialect and on the files the program and its tests read: what
// a string read gives, which keys a section lists, which sections the file names and what lines each
// holds, and what a write makes of the file. Where Wine answers otherwise, kAcceptedDifferences names
// what is compared, the case and why; any other difference fails.
using namespace hohmodar;
namespace fs = std::filesystem;

namespace {

struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> reads; // section, key
};

std::string SystemRead(const fs::path& file, const std::string& section, const std::string& key)
{
    std::vector<char> buffer(2048);
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), "<default>", buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), file.string().c_str());
    return std::string(buffer.data(), length);
}

// The strings of a system answer that puts a NUL after each, within its length.
std::vector<std::string> Separated(const std::vector<char>& buffer, DWORD length)
{
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < length;) {
        const std::string string(buffer.data() + i);
        strings.push_back(string);
        i += string.size() + 1;
    }
    return strings;
}

std::vector<std::string> SystemKeys(const fs::path& file, const std::string& section)
{
    std::vector<char> buffer(16384);
    const DWORD length = GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), file.string().c_str());
    return Separated(buffer, length);
}

// Room for the largest file here, so that no answer of the two below is cut; the system says it cut
// one by a length of the buffer's size less two.
constexpr std::size_t kWholeAnswer = 1 << 20;

std::vector<std::string> SystemSectionNames(const fs::path& file)
{
    std::vector<char> buffer(kWholeAnswer);
    const DWORD length =
        GetPrivateProfileSectionNamesA(buffer.data(), static_cast<DWORD>(buffer.size()), file.string().c_str());
    EXPECT_LT(length, buffer.size() - 2) << "the section names were cut";
    return Separated(buffer, length);
}

std::vector<std::string> SystemSectionLines(const fs::path& file, const std::string& section)
{
    std::vector<char> buffer(kWholeAnswer);
    const DWORD length = GetPrivateProfileSectionA(section.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                                   file.string().c_str());
    EXPECT_LT(length, buffer.size() - 2) << "[" << section << "] was cut";
    return Separated(buffer, length);
}

// A name as a message can show it: the code page's bytes as they stand would not print as such.
std::string Shown(const std::string& narrow)
{
    return NarrowToUtf8(narrow.size() > 60 ? narrow.substr(0, 60) + "..." : narrow);
}

// Where Wine's profile functions answer otherwise than ours, by what is compared and the case's name,
// with the reason. Wine is not Windows either: each entry is a difference seen under Wine 8, not a
// claim about Windows.
const char kAsciiFoldOnly[] = "Wine matches names in another letter case for ASCII letters only; the dialect folds "
                              "the code page's Cyrillic letters too";
const char kValueCut[] = "Wine's section gives a value whole; ReadSectionValues cuts it after kMaxValueLength "
                         "characters, as a string read does";
const char kRepeatedKeyValue[] =
    "Wine's section gives each line of a repeated key its own value; ReadSectionValues gives "
    "each the value a string read gives, the first";
const char kQuotesKept[] = "Wine's section keeps a value's quote pair; ReadSectionValues gives the value a string read "
                           "gives, without it";
const char kLinesSayingNothing[] = "Wine's section holds a line without \"=\", or with an empty key, as it stands; the "
                                   "dialect has such a line say nothing";
const std::map<std::pair<std::string, std::string>, std::string> kAcceptedDifferences = {
    {{"reads", "comments"}, "Wine takes a line that begins with \";\" for a key line; the dialect has it a comment"},
    {{"reads", "no equals sign, an empty key"},
     "Wine answers an empty key name with the value of a line \"=v\", and lists no keys of such a section; "
     "the dialect has a line with an empty key say nothing"},
    {{"reads", "a section longer than its key listing"},
     "Wine ends a key listing that its buffer cannot hold with as much of the next name as fits; the dialect "
     "leaves that name out"},
    {{"reads", "Cyrillic names in the other letter case"}, kAsciiFoldOnly},
    {{"reads", "a Cyrillic section repeated in the other letter case"}, kAsciiFoldOnly},
    {{"section lines", "one quote pair dropped"}, kQuotesKept},
    {{"section lines", "duplicate keys and sections"}, kRepeatedKeyValue},
    {{"section lines", "a header with text after it"}, kLinesSayingNothing},
    {{"section lines", "no equals sign, an empty key"}, kLinesSayingNothing},
    {{"section lines", "a long value"}, kValueCut},
    {{"section lines", "a section longer than its key listing"},
     "Wine's section holds every line; ReadSectionValues holds the keys the section's key listing holds, as many as "
     "fit in kKeyListBytes"},
    {{"section lines", "Cyrillic names in the other letter case"}, kAsciiFoldOnly},
    {{"section lines", "a Cyrillic section repeated in the other letter case"}, kAsciiFoldOnly},
    {{"section lines", "tests/fixtures/cli/check_long_value/rus_dates.edt"}, kValueCut},
    {{"section lines", "tests/fixtures/cli/check_repeated_key/rus_International.edt"}, kRepeatedKeyValue},
    {{"section lines", "tests/fixtures/events/values/rus_dates.edt"}, kQuotesKept},
    {{"section names", "lines before the first header"},
     "Wine names no section for the lines before the first header, though its reads find them under the empty "
     "name, as ours do"},
    {{"writes", "a key line with blanks, rewritten"},
     "Wine writes a changed key line anew as name=value; ours changes only the value and keeps the line's "
     "blanks around it"},
};

// Fails on each difference in what is compared on the case that the table does not accept, and on an
// accepted difference that no longer shows.
void Judge(const std::string& what, const std::string& caseName, const std::vector<std::string>& differences)
{
    if (!kAcceptedDifferences.count({what, caseName})) {
        for (const std::string& difference : differences)
            ADD_FAILURE() << what << ": " << difference;
    } else if (differences.empty()) {
        ADD_FAILURE() << what << ": an accepted difference no longer differs: take it out of the table";
    }
}

const std::vector<Case>& Cases()
{
    static const std::string cyrillicUpper = "\xCF\xD0\xC0\xC7\xC4\xCD\xC8\xCA",
                             cyrillicLower = "\xEF\xF0\xE0\xE7\xE4\xED\xE8\xEA";
    static const std::vector<Case> cases = {
        {"CR LF, LF and CR line ends", "[a]\r\nk1=1\nk2=2\rk3=3\r\n", {{"a", "k1"}, {"a", "k2"}, {"a", "k3"}}},
        {"a header after each line end", "[a]\rk=1\r[b]\nj=2\n[c]\r\nm=3", {{"a", "k"}, {"b", "j"}, {"c", "m"}}},
        {"blanks around names and values",
         "  [ a b ]  \r\n  k  =  v w  \r\n\tt\t=\tx\t\r\n\t[\tc d\t]\t\r\n\tk\t=\t1\r\n",
         {{"a b", "k"}, {"a b", "t"}, {"c d", "k"}}},
        {"one quote pair dropped",
         "[q]\r\na=\"x\"\r\nb='y'\r\nc=\"z'\r\nd=\"\r\ne=\"\"\"\r\n",
         {{"q", "a"}, {"q", "b"}, {"q", "c"}, {"q", "d"}, {"q", "e"}}},
        {"quotes around names", "[\"s\"]\r\n\"k\"=1\r\n'j'=2\r\n", {{"\"s\"", "\"k\""}, {"\"s\"", "'j'"}, {"s", "k"}}},
        {"comments", "[c]\r\n;k=1\r\n  ; j=2\r\nk=3 ; not a comment\r\n", {{"c", "k"}, {"c", "j"}, {"c", ";k"}}},
        {"a header commented out", "[c]\r\n;[x]\r\nk=1\r\n  ; [y]\r\nj=2\r\n", {{"c", "k"}, {"x", "k"}, {"y", "j"}}},
        {"duplicate keys and sections", "[d]\r\nk=1\r\nk=2\r\n[D]\r\nk=3\r\nm=4\r\n", {{"d", "k"}, {"d", "m"}}},
        {"a header with text after it", "[h]x\r\nk=1\r\n[i\r\nj=2\r\n", {{"h", "k"}, {"h", "j"}, {"i", "j"}}},
        {"lines before the first header", "k=0\r\n[s]\r\nk=1\r\n", {{"", "k"}, {"s", "k"}}},
        {"sections without lines", "[e]\r\n[f]\r\n; none\r\n[]\r\nk=1\r\n", {{"e", "k"}, {"", "k"}}},
        {"no equals sign, an empty key", "[e]\r\nnothing\r\n=v\r\nk=\r\n", {{"e", "nothing"}, {"e", ""}, {"e", "k"}}},
        {"a long value", "[l]\r\nk=" + std::string(3000, 'x') + "\r\n", {{"l", "k"}}},
        {"long names",
         "[" + std::string(3000, 's') + "]\r\n" + std::string(3000, 'k') + "=1\r\n[t]\r\nk=2\r\n",
         {{std::string(3000, 's'), std::string(3000, 'k')}, {"t", "k"}}},
        {"a section longer than its key listing",
         [] {
             std::string bytes = "[m]\r\n";
             for (int i = 10000; i < 13000; ++i)
                 bytes += "key" + std::to_string(i) + "=v\r\n";
             return bytes;
         }(),
         {{"m", "key10000"}, {"m", "key12999"}}},
        {"a missing key or section", "[m]\r\nk=1\r\n", {{"m", "j"}, {"n", "k"}}},
        {"Cyrillic names in the other letter case",
         "[" + cyrillicUpper + "]\r\n\xCA\xCB\xDE\xD7=1\r\n",
         {{cyrillicLower, "\xEA\xEB\xFE\xF7"}}},
        {"a Cyrillic section repeated in the other letter case",
         "[" + cyrillicUpper + "]\r\nk=1\r\n[" + cyrillicLower + "]\r\nk=2\r\nm=3\r\n",
         {{cyrillicLower, "k"}, {cyrillicLower, "m"}}},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF[b]\r\nk=1\r\n", {{"b", "k"}}},
        // The names as the code page has them: what the reader decodes them to.
        {"a UTF-8 byte-order mark and Cyrillic names",
         "\xEF\xBB\xBF[\xD0\x9F\xD1\x80\xD0\xB0\xD0\xB7\xD0\xB4\xD0\xBD\xD0\xB8\xD0\xBA]"
         "\r\n\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87=1\r\n",
         {{"\xCF\xF0\xE0\xE7\xE4\xED\xE8\xEA", "\xEA\xEB\xFE\xF7"}}},
        {"a UTF-16 byte-order mark, little-endian", Utf16("[b]\r\nk=1\r\n", false), {{"b", "k"}}},
        {"a UTF-16 byte-order mark, big-endian", Utf16("[b]\r\nk=1\r\n", true), {{"b", "k"}}},
        {"a NUL inside a line", std::string("[n]\r\nk=a\0b\r\nj=2\r\n", 17), {{"n", "k"}, {"n", "j"}}},
        {"no line end at the end", "[z]\r\nk=1", {{"z", "k"}}},
    };
    return cases;
}

// The profile files the program reads (its bundled data) and its tests read, each a case by its path
// in the repository, with no reads of its own.
std::vector<Case> FixtureCases()
{
    const fs::path root = fs::path(HOHMODAR_FIXTURES_DIR).parent_path().parent_path();
    std::vector<fs::path> files;
    for (const fs::path& folder : {root / "data", root / "tests" / "fixtures"})
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".edt" || extension == ".cdt" || extension == ".dat"))
                files.push_back(entry.path());
        }
    std::sort(files.begin(), files.end());
    std::vector<Case> cases;
    for (const fs::path& file : files)
        cases.push_back({fs::relative(file, root).generic_string(), ReadBytes(file), {}});
    return cases;
}

} // namespace

TEST(ProfileAgainstTheSystem, ReadsAndListingsAgree)
{
    if (GetACP() != 1251)
        GTEST_SKIP() << "the system's ANSI code page is " << GetACP() << ", not 1251: its profile functions would "
                     << "compare Cyrillic names in another code page";
    TempFolder folder;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "case.ini";
        WriteBytes(file, c.bytes);
        TIniFile ini(file);
        std::vector<std::string> differences;
        std::set<std::string> sections;
        for (const auto& [section, key] : c.reads) {
            sections.insert(section);
            const std::string system = SystemRead(file, section, key);
            const std::string ours = ini.ReadString(section, key, "<default>");
            if (system != ours)
                differences.push_back("[" + Shown(section) + "] " + Shown(key) + ": the system reads \"" +
                                      Shown(system) + "\", ours \"" + Shown(ours) + "\"");
        }
        for (const std::string& section : sections) {
            const std::vector<std::string> system = SystemKeys(file, section), ours = Keys(ini, section);
            if (system != ours)
                differences.push_back("[" + Shown(section) + "]: the system lists " + std::to_string(system.size()) +
                                      " keys, ours " + std::to_string(ours.size()) + "; the last \"" +
                                      (system.empty() ? "" : Shown(system.back())) + "\" and \"" +
                                      (ours.empty() ? "" : Shown(ours.back())) + "\"");
        }
        Judge("reads", c.name, differences);
    }
}

// The reader lists no section names: its callers read the sections they know by name. So the system's
// names are compared through what the callers do. Each section the system names, and each a case
// reads, is read with ReadSectionValues and compared line for line with the system's section; and a
// section a case reads where ours finds lines must be one the system names, under a name ours takes
// for it. A section without lines reads like a missing one, so whether the two agree on the names
// of such sections goes unchecked.
TEST(ProfileAgainstTheSystem, SectionsAndTheirNamesAgree)
{
    if (GetACP() != 1251)
        GTEST_SKIP() << "the system's ANSI code page is " << GetACP() << ", not 1251: its profile functions would "
                     << "compare Cyrillic names in another code page";
    TempFolder folder;
    std::vector<Case> cases = Cases();
    for (Case& fixture : FixtureCases())
        cases.push_back(std::move(fixture));
    const FoldTable& fold = FoldTableFor(SelectedCodePage());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "case.ini";
        WriteBytes(file, c.bytes);
        TIniFile ini(file);
        const std::vector<std::string> names = SystemSectionNames(file);
        std::vector<std::string> sections = names;
        for (const auto& read : c.reads)
            sections.push_back(read.first);
        std::vector<std::string> lineDifferences, nameDifferences;
        std::set<std::string> compared;
        for (const std::string& section : sections) {
            if (!compared.insert(section).second)
                continue;
            const std::vector<std::string> system = SystemSectionLines(file, section), ours = Lines(ini, section);
            if (system == ours)
                continue;
            const auto [s, o] = std::mismatch(system.begin(), system.end(), ours.begin(), ours.end());
            lineDifferences.push_back("[" + Shown(section) + "]: the system holds " + std::to_string(system.size()) +
                                      " lines, ours " + std::to_string(ours.size()) + "; first unlike \"" +
                                      (s == system.end() ? "" : Shown(*s)) + "\" and \"" +
                                      (o == ours.end() ? "" : Shown(*o)) + "\"");
        }
        for (const std::string& section : compared) {
            const bool named = std::any_of(names.begin(), names.end(),
                                           [&](const std::string& name) { return NamesEqual(name, section, fold); });
            if (!named && !Lines(ini, section).empty())
                nameDifferences.push_back("[" + Shown(section) +
                                          "]: ours reads lines there, the system names no such section");
        }
        Judge("section lines", c.name, lineDifferences);
        Judge("section names", c.name, nameDifferences);
    }
}

TEST(ProfileAgainstTheSystem, WritesAgree)
{
    TempFolder folder;
    const std::pair<const char*, std::string> files[] = {
        {"no file's bytes", ""},
        {"the key there", "[--]\r\nanecs_show=2\r\n"},
        {"another section only", "; mine\r\n[other]\r\nx=1\r\n"},
        {"a key line with blanks, rewritten", "[--]\r\nANECS_SHOW = 5 \r\nkept=1\r\n"},
        {"no line end at the end", "[a]\r\nk=1"},
    };
    for (const auto& [name, before] : files) {
        SCOPED_TRACE(name);
        WriteBytes(folder / "system.ini", before);
        WriteBytes(folder / "ours.ini", before);
        ASSERT_TRUE(WritePrivateProfileStringA("--", "anecs_show", "-7", (folder / "system.ini").string().c_str()));
        TIniFile(folder / "ours.ini").WriteInteger("--", "anecs_show", -7);
        const std::string ours = ReadBytes(folder / "ours.ini"), system = ReadBytes(folder / "system.ini");
        if (kAcceptedDifferences.count({"writes", name}))
            EXPECT_NE(ours, system) << "an accepted difference no longer differs: take it out of the table";
        else
            EXPECT_EQ(ours, system);
    }
}
