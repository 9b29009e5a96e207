#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

#include "core/narrow_text.h"
#include "profile/ini_file.h"
#include "tests/support/temp_folder.h"

// Our profile reader and writer against the system's profile functions (Wine's, here), on generated
// files that each show one rule of the dialect: what a string read gives, which keys a section lists,
// and what a write makes of the file. Where Wine answers otherwise, kAcceptedDifferences names the case
// and why; any other difference fails.
using namespace hohmodar;
namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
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

std::vector<std::string> SystemKeys(const fs::path& file, const std::string& section)
{
    std::vector<char> buffer(16384);
    const DWORD length = GetPrivateProfileStringA(section.c_str(), nullptr, "", buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), file.string().c_str());
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < length;) {
        const std::string key(buffer.data() + i);
        keys.push_back(key);
        i += key.size() + 1;
    }
    return keys;
}

std::vector<std::string> OurKeys(const fs::path& file, const std::string& section)
{
    TIniFile ini(file);
    std::vector<std::string> keys;
    for (const ProfileEntry& entry : ini.ReadSectionValues(section))
        keys.emplace_back(entry.key);
    return keys;
}

// Where Wine's profile functions answer otherwise than ours, by case name, with the reason. Wine is
// not Windows either: each entry is a difference seen under Wine 8, not a claim about Windows.
const std::map<std::string, std::string> kAcceptedDifferences = {
    {"comments", "Wine takes a line that begins with \";\" for a key line; the dialect has it a comment"},
    {"no equals sign, an empty key",
     "Wine answers an empty key name with the value of a line \"=v\", and lists no keys of such a section; "
     "the dialect has a line with an empty key say nothing"},
    {"Cyrillic names in the other letter case",
     "Wine matches names in another letter case for ASCII letters only; the dialect folds the code page's "
     "Cyrillic letters too"},
    {"a key line with blanks, rewritten",
     "Wine writes a changed key line anew as name=value; ours changes only the value and keeps the line's "
     "blanks around it"},
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"CR LF, LF and CR line ends", "[a]\r\nk1=1\nk2=2\rk3=3\r\n", {{"a", "k1"}, {"a", "k2"}, {"a", "k3"}}},
        {"blanks around names and values",
         "  [ a b ]  \r\n  k  =  v w  \r\n\tt\t=\tx\t\r\n",
         {{"a b", "k"}, {"a b", "t"}}},
        {"one quote pair dropped",
         "[q]\r\na=\"x\"\r\nb='y'\r\nc=\"z'\r\nd=\"\r\ne=\"\"\"\r\n",
         {{"q", "a"}, {"q", "b"}, {"q", "c"}, {"q", "d"}, {"q", "e"}}},
        {"comments", "[c]\r\n;k=1\r\n  ; j=2\r\nk=3 ; not a comment\r\n", {{"c", "k"}, {"c", "j"}, {"c", ";k"}}},
        {"duplicate keys and sections", "[d]\r\nk=1\r\nk=2\r\n[D]\r\nk=3\r\nm=4\r\n", {{"d", "k"}, {"d", "m"}}},
        {"a header with text after it", "[h]x\r\nk=1\r\n[i\r\nj=2\r\n", {{"h", "k"}, {"h", "j"}, {"i", "j"}}},
        {"lines before the first header", "k=0\r\n[s]\r\nk=1\r\n", {{"", "k"}, {"s", "k"}}},
        {"no equals sign, an empty key", "[e]\r\nnothing\r\n=v\r\nk=\r\n", {{"e", "nothing"}, {"e", ""}, {"e", "k"}}},
        {"a long value", "[l]\r\nk=" + std::string(3000, 'x') + "\r\n", {{"l", "k"}}},
        {"a missing key or section", "[m]\r\nk=1\r\n", {{"m", "j"}, {"n", "k"}}},
        {"Cyrillic names in the other letter case",
         "[\xCF\xD0\xC0\xC7\xC4\xCD\xC8\xCA]\r\n\xCA\xCB\xDE\xD7=1\r\n",
         {{"\xEF\xF0\xE0\xE7\xE4\xED\xE8\xEA", "\xEA\xEB\xFE\xF7"}}},
        {"a UTF-8 byte-order mark", "\xEF\xBB\xBF[b]\r\nk=1\r\n", {{"b", "k"}}},
        {"a NUL inside a line", std::string("[n]\r\nk=a\0b\r\nj=2\r\n", 17), {{"n", "k"}, {"n", "j"}}},
        {"no line end at the end", "[z]\r\nk=1", {{"z", "k"}}},
    };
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
        bool differs = false;
        std::set<std::string> sections;
        for (const auto& [section, key] : c.reads) {
            sections.insert(section);
            const std::string system = SystemRead(file, section, key);
            const std::string ours = TIniFile(file).ReadString(section, key, "<default>");
            if (system != ours) {
                differs = true;
                if (!kAcceptedDifferences.count(c.name))
                    ADD_FAILURE() << "[" << section << "] " << key << ": the system reads \"" << system << "\", ours \""
                                  << ours << "\"";
            }
        }
        for (const std::string& section : sections) {
            const std::vector<std::string> system = SystemKeys(file, section), ours = OurKeys(file, section);
            if (system != ours) {
                differs = true;
                if (!kAcceptedDifferences.count(c.name))
                    ADD_FAILURE() << "[" << section << "]: the system lists " << system.size() << " keys, ours "
                                  << ours.size();
            }
        }
        if (!differs && kAcceptedDifferences.count(c.name))
            ADD_FAILURE() << "an accepted difference no longer differs: take it out of the table";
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
        if (kAcceptedDifferences.count(name))
            EXPECT_NE(ours, system) << "an accepted difference no longer differs: take it out of the table";
        else
            EXPECT_EQ(ours, system);
    }
}
