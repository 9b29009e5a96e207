/*
 * Checks how TIniFile writes one integer into a settings file. Each table case starts from given
 * bytes, or from no file, and writes through one object. It then compares the file's exact bytes,
 * so only the value's text may change, and a missing key or section is added in the file's own
 * breaks and encoding. Other tests show that a failed write leaves the file and its folder as they
 * were, and that a write does not change how other values read back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "profile/ini_file.h"
#include "profile_files.h"
#include "tests/support/platform.h"

using hohmodar::EIniFileException;
using hohmodar::TIniFile;

namespace {

// One table row: rule labels the trace, and after holds the exact bytes the file must have once
// the value is written.
struct WriteCase {
    const char* rule;
    std::optional<std::string> before; // no file when empty
    std::string section;
    std::string key;
    std::int32_t value;
    std::string after;
};


} // namespace

TEST(ProfileWriter, ChangesOnlyTheValueOrAddsWhatIsMissing)
{
    // A new key goes after the section's last key line, ahead of any comment or blank that follows
    // it, and takes that line's break, so "a=1\rb=2\n" gives "k=4\n". The NUL case needs _b
    // because a std::string built from a plain literal stops at the NUL.
    const WriteCase cases[] = {
        {"a new file", std::nullopt, "--", "anecs_show", 1, "[--]\r\nanecs_show=1\r\n"},
        {"an empty file", "", "--", "anecs_show", -2, "[--]\r\nanecs_show=-2\r\n"},
        {"the value replaced, comments, blanks and LF breaks kept",
         "; settings\n\n[a]\nx=1\n\n[--]\n  Anecs_Show = 7 \nz=3\n", "--", "anecs_show", -2,
         "; settings\n\n[a]\nx=1\n\n[--]\n  Anecs_Show = -2 \nz=3\n"},
        {"a quoted value replaced with its quotes", "[--]\r\nanecs_show=\"7\"\r\n", "--", "anecs_show", 3,
         "[--]\r\nanecs_show=3\r\n"},
        {"an empty value", "[--]\r\nanecs_show=\r\n", "--", "anecs_show", 3, "[--]\r\nanecs_show=3\r\n"},
        {"what follows a NUL stays", "[--]\r\nanecs_show=9\0old\r\n"_b, "--", "anecs_show", 4,
         "[--]\r\nanecs_show=4\0old\r\n"_b},
        {"only the first of two lines", "[--]\r\nanecs_show=1\r\nanecs_show=2\r\n", "--", "anecs_show", 4,
         "[--]\r\nanecs_show=4\r\nanecs_show=2\r\n"},
        {"a new key after the section's last key line", "[--]\r\nother=1\r\n; note\r\n\r\n[b]\r\ny=2\r\n", "--",
         "anecs_show", 4, "[--]\r\nother=1\r\nanecs_show=4\r\n; note\r\n\r\n[b]\r\ny=2\r\n"},
        {"a new key after a header at the end without a break", "[x]\r\nk=1\r\n[--]", "--", "anecs_show", 4,
         "[x]\r\nk=1\r\n[--]\r\nanecs_show=4\r\n"},
        {"a new key goes into the first occurrence of its section", "[--]\na=1\n[b]\n[--]\nanecs_show=9\n", "--",
         "anecs_show", 4, "[--]\na=1\nanecs_show=4\n[b]\n[--]\nanecs_show=9\n"},
        {"a new key takes the break of the line it follows", "[--]\r\na=1\rb=2\n[c]\r\n", "--", "k", 4,
         "[--]\r\na=1\rb=2\nk=4\n[c]\r\n"},
        {"a new section after a last line without a break, CR breaks", "[x]\rk=1", "--", "anecs_show", 4,
         "[x]\rk=1\r[--]\ranecs_show=4\r"},
        {"the empty-name section at the start", "[a]\r\nk=1\r\n", "", "x", 4, "x=4\r\n[a]\r\nk=1\r\n"},
        {"the empty-name section after its keys", "k=1\r\n\r\n[a]\r\n", "", "x", 4, "k=1\r\nx=4\r\n\r\n[a]\r\n"},
        {"names in another letter case, Windows-1251", "[\xD1\xE5\xEA]\r\n\xCA\xEB\xFE\xF7=1\r\n", "\xF1\xC5\xCA",
         "\xEA\xCB\xDE\xD7", 2, "[\xD1\xE5\xEA]\r\n\xCA\xEB\xFE\xF7=2\r\n"},
        {"text added to a UTF-8 file in UTF-8", "\xEF\xBB\xBF[a]\r\nk=1\r\n", "\xF1", "k", 2,
         "\xEF\xBB\xBF[a]\r\nk=1\r\n[\xD1\x81]\r\nk=2\r\n"},
        {"a value in a UTF-8 file", "\xEF\xBB\xBF[\xD1\x81]\r\nk=1 \xE2\x9C\x93\r\n", "\xD1", "K", 20,
         "\xEF\xBB\xBF[\xD1\x81]\r\nk=20\r\n"},
        {"a UTF-16LE file", Utf16("[a]\r\nk=1", false), "a", "j", 5, Utf16("[a]\r\nk=1\r\nj=5\r\n", false)},
        {"a UTF-16BE file", Utf16("[a]\nk=1\n", true), "A", "K", 10, Utf16("[a]\nk=10\n", true)},
    };
    // The scope puts back the former code page when the test ends, so later tests read narrow text
    // as before.
    const CodePageScope cp1251(1251);
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each case gets a fresh folder, so a case without starting bytes really has no file.
        ScratchFolder folder;
        const auto path = folder / "prog.exe.ini";
        if (c.before)
            WriteBytes(path, *c.before);
        {
            // The object's life ends before the bytes are read, so the comparison sees the file as
            // the object leaves it.
            TIniFile ini(path);
            ini.WriteInteger(c.section, c.key, c.value);
            // The read goes through the same object before it is destroyed, so it must see its own
            // write without reopening the file.
            EXPECT_EQ(ini.ReadInteger(c.section, c.key, 0), c.value); // the same object sees its write
        }
        EXPECT_EQ(ReadBytes(path), c.after);
        // Only the settings file may be in the folder, so the write must not leave a temporary or
        // backup file beside it.
        EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"prog.exe.ini"});
    }
}

TEST(ProfileWriter, FailsWithTheMessageAndLeavesEverythingAsItWas)
{
    ScratchFolder folder;
    WriteBytes(folder / "file", "not a folder");
    std::filesystem::create_directory(folder / "folder.ini");
    // A path under a regular file cannot be made, and a folder cannot be written as a file, so
    // both writes must fail.
    const std::filesystem::path paths[] = {folder / "file" / "prog.exe.ini", folder / "folder.ini"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path.string());
        ExpectUnableToWrite(path);
    }
    // After both failures the blocking file keeps its bytes, the folder stays empty and no new
    // name appears.
    EXPECT_EQ(ReadBytes(folder / "file"), "not a folder");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder.ini"));
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"file", "folder.ini"}));
}



TEST(ProfileWriter, FailsOnAReadOnlyFileOrFolder)
{
    // Root writes whatever the permission bits say, so there the test has nothing to show.
    if (!PermissionBitsBind())
        GTEST_SKIP() << "permission bits do not stop root";
    using std::filesystem::perms;
    const std::string content = "[--]\r\nanecs_show=7\r\n";
    for (const bool folderReadOnly : {false, true}) {
        if (folderReadOnly && !ReadOnlyFoldersBind())
            continue; // a read-only folder takes new files on Windows
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        ScratchFolder folder;
        const auto path = folder / "prog.exe.ini";
        WriteBytes(path, content);
        // The folder keeps read and execute, so the existing file stays readable and only new
        // names in it are refused.
        if (folderReadOnly)
            std::filesystem::permissions(folder.Path(), perms::owner_read | perms::owner_exec);
        else
            std::filesystem::permissions(path, perms::owner_read);
        ExpectUnableToWrite(path);
        // The folder's rights come back before the checks, so the file can be read and the scratch
        // folder removed; the file itself stays read-only, which reading does not mind.
        std::filesystem::permissions(folder.Path(), perms::owner_all);
        EXPECT_EQ(ReadBytes(path), content);
        EXPECT_EQ(NamesIn(folder.Path()), std::set<std::string>{"prog.exe.ini"});
        // The value still reads 7, not the default 1, so the failed write did not damage the file.
        EXPECT_EQ(TIniFile(path).ReadInteger("--", "anecs_show", 1), 7);
    }
}

TEST(ProfileWriter, LeavesEveryOtherValueReadingAsBefore)
{
    // Files whose text a careless write could shift: a UTF-8 sequence cut off by the end of the file,
    // an unpaired UTF-16 surrogate and a last odd byte.
    const std::pair<const char*, std::string> files[] = {
        {"UTF-8 cut short at the end", "\xEF\xBB\xBFk=\xD0\xA0\xE2\x93"},
        {"UTF-16LE, unpaired surrogate and odd byte", Utf16("k=a", false) + "\x00\xD8"_b + "\x01"},
        {"narrow, last line without a break", "k=\x98\xC0"},
    };
    const CodePageScope cp1251(1251);
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ScratchFolder folder;
        const auto path = folder / "prog.exe.ini";
        WriteBytes(path, bytes);
        // One object reads and another writes, so the final read is a fresh parse of the rewritten
        // file.
        const std::string before = TIniFile(path).ReadString("", "k", "");
        TIniFile(path).WriteInteger("--", "anecs_show", 8);
        TIniFile after(path);
        // k must read the same text after a write to another section, although the file ends in a
        // cut or unpaired sequence.
        EXPECT_EQ(after.ReadString("", "k", ""), before);
        EXPECT_EQ(after.ReadInteger("--", "anecs_show", 0), 8);
    }
}
