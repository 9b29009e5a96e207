/*
 * Checks how TIniFile reads a profile: line breaks, blanks, headers, comments, repeated sections
 * and keys, quote pairs, letter case in the code page, limits on values and on key lists,
 * integers, byte-order marks, when the file is read, and large files. Most tests write bytes into
 * a scratch folder with WriteBytes. They then ask ReadString, ReadInteger or the listing helpers
 * and compare the answer with the expected text or with kDefault.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>


#include "core/narrow_text.h"
#include "profile/ini_file.h"
#include "profile/name_fold.h"
#include "profile_files.h"

using hohmodar::TIniFile;

namespace {

// A default that no case file yields as a value, so getting it back shows the key was not found.
constexpr const char* kDefault = "<default>";


struct Read {
    std::string section;
    std::string key;
    std::string expected; // kDefault when the key must be missing
};

struct ReadCase {
    const char* rule;
    std::string file;
    std::vector<Read> reads;
};

// Each case gets its own folder and file, and the traces name the rule and the section and key of
// a failing read.
void CheckReads(const ReadCase& c)
{
    SCOPED_TRACE(c.rule);
    ScratchFolder folder;
    WriteBytes(folder / "case.ini", c.file);
    TIniFile ini(folder / "case.ini");
    for (const Read& read : c.reads) {
        SCOPED_TRACE("[" + read.section + "] " + read.key);
        EXPECT_EQ(ini.ReadString(read.section, read.key, kDefault), read.expected);
    }
}

// A section's listing: its key names, and its lines as "key=value".

} // namespace

TEST(ProfileReader, FollowsTheLineRules)
{
    // In the blanks case, \v and \f count as blanks beside space and tab. In the NUL case, n\0=3
    // loses its = and [t\0] loses its ], so neither makes a key or a header, and m=4 stays in s.
    // Under [] the later keys belong to the first section, the one with the empty name, and that
    // later occurrence is ignored.
    const ReadCase cases[] = {
        {"CR LF, the last line without a break", "[s]\r\na=1\r\nb=2", {{"s", "a", "1"}, {"s", "b", "2"}}},
        {"LF", "[s]\na=1\nb=2\n", {{"s", "a", "1"}, {"s", "b", "2"}}},
        {"CR", "[s]\ra=1\rb=2\r", {{"s", "a", "1"}, {"s", "b", "2"}}},
        {"mixed breaks and blank lines", "\r\n\n[s]\r\n\r\ra=1\nb=2\rc=3\r\n\n",
         {{"s", "a", "1"}, {"s", "b", "2"}, {"s", "c", "3"}}},
        {"blanks around names and values dropped, inner ones kept",
         " \t[ s \v]\f\r\n \ta b \t= \v x  y \f\r\n", {{"s", "a b", "x  y"}, {"s", "a", kDefault}}},
        {"header up to the last ], text after it ignored", "[a]b] tail\r\nk=1\r\n[c] ; x\r\nk=2",
         {{"a]b", "k", "1"}, {"c", "k", "2"}, {"a", "k", kDefault}}},
        {"[ without ] makes no header", "k=0\r\n[s\r\nk=1\r\n[t=2\r\n",
         {{"", "k", "0"}, {"", "[t", "2"}, {"s", "k", kDefault}}},
        {"[ after other text makes no header", "x [s]=1\r\n", {{"", "x [s]", "1"}, {"s", "x", kDefault}}},
        {"key before the first =, line without = is no key", "[s]\r\nk=a=b\r\nplain\r\n= v\r\n",
         {{"s", "k", "a=b"}, {"s", "plain", kDefault}, {"s", "", kDefault}}},
        {"; comments, also after blanks; a value may begin with ;", "[s]\r\n;k=1\r\n \t;j=2\r\nv=;x\r\n",
         {{"s", ";k", kDefault}, {"s", "k", kDefault}, {"s", "j", kDefault}, {"s", "v", ";x"}}},
        {"keys before the first header, and a later [] repeating that section",
         "k=1\r\n[s]\r\nk=2\r\n[]\r\nk=3\r\nj=4\r\n", {{"", "k", "1"}, {"s", "k", "2"}, {"", "j", kDefault}}},
        {"only a section's first occurrence counts", "[s]\r\na=1\r\n[t]\r\nb=2\r\n[S]\r\na=9\r\nc=3\r\n",
         {{"s", "a", "1"}, {"s", "c", kDefault}, {"t", "b", "2"}}},
        {"a key twice: the first answers", "[s]\r\nk=1\r\nK=2\r\n", {{"s", "k", "1"}}},
        {"NUL ends the line's value, reading goes on",
         "[s]\r\nk=ab\0cd\r\nj=2\r\nn\0=3\r\n[t\0]\r\nm=4\r\n"_b,
         {{"s", "k", "ab"}, {"s", "j", "2"}, {"s", "n", kDefault}, {"s", "m", "4"}, {"t", "m", kDefault}}},
        {"empty value is a value", "[s]\r\nk=\r\nj= \t\r\n", {{"s", "k", ""}, {"s", "j", ""}}},
        {"missing section", "[s]\r\nk=1\r\n", {{"t", "k", kDefault}}},
    };
    for (const ReadCase& c : cases)
        CheckReads(c);
}

TEST(ProfileReader, DropsOneMatchingQuotePair)
{
    // A pair is dropped only when the same quote opens and closes the trimmed value: "abc'
    // mismatches, a lone quote stays, and ""x"" loses only its outer pair.
    const std::pair<const char*, const char*> cases[] = {
        {"\"abc\"", "abc"},   {"'abc'", "abc"},     {"\"abc'", "\"abc'"}, {"\"", "\""},
        {"''", ""},           {"' x '", " x "},     {"\"\"x\"\"", "\"x\""}, {"  \"a\"  ", "a"},
        {"\"a\" b", "\"a\" b"}, {"a\"b\"", "a\"b\""},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        ScratchFolder folder;
        WriteBytes(folder / "q.ini", "[s]\r\nk=" + std::string(value) + "\r\n");
        EXPECT_EQ(TIniFile(folder / "q.ini").ReadString("s", "k", kDefault), expected);
    }
}

TEST(ProfileReader, MatchesNamesInEitherLetterCaseOfTheCodePage)
{
    // Windows-1251: Ђ/ђ, Ѓ/ѓ, Љ/љ, Њ/њ, Ќ/ќ, Ћ/ћ, Џ/џ, Ў/ў, Ј/ј, Ґ/ґ, Ё/ё, Є/є, Ї/ї, І/і, Ѕ/ѕ
    const std::pair<unsigned char, unsigned char> pairs[] = {
        {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
        {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3},
        {0xBD, 0xBE},
    };
    std::vector<std::pair<unsigned char, unsigned char>> all(std::begin(pairs), std::end(pairs));
    for (int upper = 0xC0; upper <= 0xDF; ++upper) // А ... Я
        all.emplace_back(static_cast<unsigned char>(upper), static_cast<unsigned char>(upper + 0x20));
    for (int upper = 'A'; upper <= 'Z'; ++upper)
        all.emplace_back(static_cast<unsigned char>(upper), static_cast<unsigned char>(upper + 0x20));

    std::string upperName, lowerName;
    for (const auto& [upper, lower] : all) {
        upperName += static_cast<char>(upper);
        lowerName += static_cast<char>(lower);
    }
    ScratchFolder folder;
    WriteBytes(folder / "case.ini", "[" + upperName + "]\r\n" + lowerName + "=1\r\n");
    // Set before the reader is made and asked; the section is written in capitals and asked for in
    // small letters, and the key the other way round.
    const CodePageScope cp1251(1251);
    TIniFile ini(folder / "case.ini");
    EXPECT_EQ(ini.ReadString(lowerName, upperName, kDefault), "1");

    // Signs that merely sit near the letters are no letters: №, «, », the dashes, the no-break space.
    const hohmodar::FoldTable& fold = hohmodar::FoldTableFor(1251);
    for (unsigned char sign : {0xB9, 0xAB, 0xBB, 0x96, 0x97, 0xA0, 0x98})
        EXPECT_EQ(fold[sign], sign) << int(sign);
    // Every listed pair, the range 0xC0 to 0xDF and A to Z map from upper to lower case in the
    // table itself.
    for (const auto& [upper, lower] : all)
        EXPECT_EQ(fold[upper], lower) << int(upper);
}

TEST(ProfileReader, ListsKeysInFileOrderWithTheFirstValueOfEach)
{
    ScratchFolder folder;
    WriteBytes(folder / "list.ini", "[s]\r\n08.03=first\r\nWDM72.07 = b\r\n;c=0\r\nplain\r\n08.03=second\r\n"
                                    "e=\r\n[t]\r\nx=1\r\n[S]\r\nlate=1\r\n");
    TIniFile ini(folder / "list.ini");
    // Keys(ini, "S") finds [s] in the other letter case. ;c=0 and plain are no keys, the repeated
    // 08.03 is listed again, and the later [S] adds nothing.
    EXPECT_EQ(Keys(ini, "S"), (std::vector<std::string>{"08.03", "WDM72.07", "08.03", "e"}));
    // The repeated 08.03 shows the first value, and the blanks around the = after WDM72.07 are
    // gone.
    EXPECT_EQ(Lines(ini, "s"),
              (std::vector<std::string>{"08.03=first", "WDM72.07=b", "08.03=first", "e="}));
    EXPECT_TRUE(Keys(ini, "missing").empty());
    EXPECT_TRUE(Lines(ini, "missing").empty());
}

TEST(ProfileReader, CutsValuesAfterTheirMaxLengthCharacter)
{
    const std::string exact(hohmodar::kMaxValueLength, 'x');
    const std::string longer = exact + "yz";
    ScratchFolder folder;
    WriteBytes(folder / "long.ini", "[s]\r\nexact=" + exact + "\r\nlonger=\"" + longer + "\"\r\n");
    TIniFile ini(folder / "long.ini");
    EXPECT_EQ(ini.ReadString("s", "exact", ""), exact);
    // The raw value is kMaxValueLength + 2 characters in quotes. Getting exact back shows the
    // quote pair is dropped before the cut, which then takes off yz.
    EXPECT_EQ(ini.ReadString("s", "longer", ""), exact);
    EXPECT_EQ(Lines(ini, "s"), (std::vector<std::string>{"exact=" + exact, "longer=" + exact}));
}

TEST(ProfileReader, ListsOnlyTheNamesThatFitTheKeyList)
{
    // 128 names of 127 characters and their terminating bytes fill the 16,384 bytes exactly.
    std::string file = "[s]\r\n";
    std::vector<std::string> fitting;
    for (int i = 0; i < 130; ++i) {
        // Four digits and 123 k make 127 characters, and each name takes 128 bytes with its
        // terminating byte. So names 0 to 127 fill the list, and names 128, 129 and z are left out
        // of the listing.
        std::string name = std::to_string(1000 + i) + std::string(123, 'k');
        if (i < 128)
            fitting.push_back(name);
        file += name + "=" + std::to_string(i) + "\r\n";
    }
    file += "z=short names after the cut do not appear either\r\n";
    ScratchFolder folder;
    WriteBytes(folder / "many.ini", file);
    TIniFile ini(folder / "many.ini");
    EXPECT_EQ(Keys(ini, "s"), fitting);
    const auto lines = Lines(ini, "s");
    ASSERT_EQ(lines.size(), fitting.size());
    EXPECT_EQ(lines.back(), fitting.back() + "=127");
    // A name left out of the listing is still found by a direct read.
    EXPECT_EQ(ini.ReadString("s", "z", ""), "short names after the cut do not appear either");
}

TEST(ProfileReader, ReadsIntegersAsTheSettingIsRead)
{
    // 0x, 0X, $ and a lone x each begin a hexadecimal number. Leftover text, a bare prefix, a sign
    // after one or a decimal past 2,147,483,647 gives the default, while 0xFFFFFFFF wraps to -1.
    // The quoted 12 reads because its quotes are dropped first.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"5", 5},        {"0x1F", 31},  {"0X1f", 31}, {"$1F", 31}, {"x10", 16}, {"abc", -7}, {"", -7},
        {"\"12\"", 12},  {"0x", -7},    {"0x-1", -7}, {"-2", -2},  {"12abc", -7}, {"2147483648", -7},
        {"0xFFFFFFFF", -1},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        ScratchFolder folder;
        WriteBytes(folder / "n.ini", std::string("[--]\r\nanecs_show=") + value + "\r\n");
        EXPECT_EQ(TIniFile(folder / "n.ini").ReadInteger("--", "anecs_show", -7), expected);
    }
}


TEST(ProfileReader, DecodesFilesWithAByteOrderMark)
{
    const CodePageScope cp1251(1251);
    // "[Раздел]\r\nключ=Ёлка ✓" (the check mark has no place in the code page).
    const std::string utf8 = "[\xD0\xA0\xD0\xB0\xD0\xB7\xD0\xB4\xD0\xB5\xD0\xBB]\r\n\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87="
                             "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0 \xE2\x9C\x93";
    const std::string utf16le = "\xFF\xFE[\0\x20\x04\x30\x04\x37\x04\x34\x04\x35\x04\x3B\x04]\0\r\0\n\0"
                                "\x3A\x04\x3B\x04\x4E\x04\x47\x04=\0\x01\x04\x3B\x04\x3A\x04\x30\x04 \0\x13\x27"_b;
    std::string utf16be = "\xFE\xFF";
    // The big-endian copy swaps the two bytes of each unit after the mark.
    for (std::size_t i = 2; i + 1 < utf16le.size(); i += 2)
        utf16be += std::string{utf16le[i + 1], utf16le[i]};
    // The last file puts a line k=1 and an unpaired surrogate before a line break, then the rest
    // of the UTF-16LE text without its mark; the section after it must still read as in the
    // others.
    const std::pair<const char*, std::string> files[] = {
        {"UTF-8", "\xEF\xBB\xBF" + utf8}, {"UTF-16LE", utf16le}, {"UTF-16BE", utf16be},
        {"UTF-16LE with an unpaired surrogate before the line", Utf16("k=1", false) + "\x00\xD8"_b + Utf16("\r\n", false).substr(2) + utf16le.substr(2)},
    };
    // Every file gives the same Windows-1251 value, its check mark turned into ?.
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ScratchFolder folder;
        WriteBytes(folder / "bom.ini", bytes);
        TIniFile ini(folder / "bom.ini");
        // "раздел", "КЛЮЧ" in Windows-1251
        EXPECT_EQ(ini.ReadString("\xF0\xE0\xE7\xE4\xE5\xEB", "\xCA\xCB\xDE\xD7", kDefault), "\xA8\xEB\xEA\xE0 ?");
    }
}

TEST(ProfileReader, ReadsTheFileOnceAtTheFirstOperation)
{
    ScratchFolder folder;
    const auto path = folder / "once.ini";
    TIniFile early(path); // creating touches nothing: the file made afterwards is what it reads
    WriteBytes(path, "[s]\r\nk=1\r\n");
    EXPECT_EQ(early.ReadString("s", "k", ""), "1");
    WriteBytes(path, "[s]\r\nk=2\r\nj=3\r\n");
    // The second write is not seen: the object read the file at its first question and keeps what
    // it read.
    EXPECT_EQ(early.ReadString("s", "k", ""), "1");
    EXPECT_EQ(Keys(early, "s"), std::vector<std::string>{"k"});
    EXPECT_EQ(TIniFile(path).ReadString("s", "k", ""), "2");
}

TEST(ProfileReader, AnswersReadsInAnyOrderFromOneObject)
{
    // One object reads its file as far as each question needs; later questions reach back and ahead.
    ScratchFolder folder;
    WriteBytes(folder / "order.ini", "[a]\r\nfirst=1\r\nk=2\r\nK=3\r\nlast=4\r\n[b]\r\nx=5\r\n[A]\r\nlate=6\r\n[c]\r\ny=7\r\n");
    TIniFile ini(folder / "order.ini");
    EXPECT_EQ(ini.ReadString("a", "k", kDefault), "2");
    EXPECT_EQ(ini.ReadString("c", "y", kDefault), "7");
    EXPECT_EQ(ini.ReadString("a", "first", kDefault), "1");
    // late sits under the later [A], which repeats a and is ignored.
    EXPECT_EQ(ini.ReadString("a", "late", kDefault), kDefault);
    EXPECT_EQ(ini.ReadString("a", "last", kDefault), "4");
    // K=2, because the listing gives a repeated key its first value.
    EXPECT_EQ(Lines(ini, "A"), (std::vector<std::string>{"first=1", "k=2", "K=2", "last=4"}));
    EXPECT_EQ(ini.ReadString("b", "X", kDefault), "5");
    EXPECT_EQ(ini.ReadString("d", "y", kDefault), kDefault);
}

TEST(ProfileReader, ReadsFilesOfSeveralMegabytesToTheirLastByte)
{
    // Files of megabytes take another kind of buffer than small ones; sizes around its boundaries.
    ScratchFolder folder;
    // Sizes of exactly 2 MiB, one byte past that, and one larger size.
    for (const std::size_t size : {std::size_t{2} << 20, (std::size_t{2} << 20) + 1, std::size_t{5'051'484}}) {
        SCOPED_TRACE(size);
        std::string file = "[data]\r\nfirst=1\r\n";
        const std::string tail = "last=end";
        std::string line = "filler=" + std::string(90, 'x') + "\r\n";
        // Whole 99-byte filler lines go in while they leave room for the tail, then spaces make up
        // the rest. Blanks before a name are dropped, so the last line still reads as last=end,
        // ending at the file's last byte with no line break.
        while (file.size() + line.size() + tail.size() <= size)
            file += line;
        file += std::string(size - file.size() - tail.size(), ' ');
        file += tail;
        ASSERT_EQ(file.size(), size);
        WriteBytes(folder / "big.dat", file);
        TIniFile ini(folder / "big.dat");
        EXPECT_EQ(ini.ReadString("data", "last", kDefault), "end");
        EXPECT_EQ(ini.ReadString("data", "first", kDefault), "1");
    }
}
