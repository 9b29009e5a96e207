/*
 * Checks on Windows how whole-file reads and atomic replacement treat regular files, folders,
 * device names, read-only files and locked files. Two helpers turn a call into a string: either
 * the message of the thrown open or create error, or a marker when the call returned, so success
 * and each failure are compared the same way. Each test works in its own TempFolder and, where it
 * matters, checks through NamesIn that no extra name was left behind. Where a handle or attribute
 * is involved, it is held or set during the call under test and undone before the result is read
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <windows.h>
#undef ReplaceFile // winbase.h names ReplaceFileA or ReplaceFileW so; the core has one of its own

#include "core/atomic_file.h"
#include "core/exceptions.h"
#include "core/whole_file.h"
#include "tests/support/temp_folder.h"

// The Windows counterpart of file_kinds_test.cpp: a folder and the device names NUL and CON in place
// of FIFOs, sockets and devices; a read-only file and a file another handle holds in place of
// permission bits; the volume's serial number and the file's index as its identity.
using namespace hohmodar;
namespace fs = std::filesystem;

namespace {

std::string OpenErrorOf(const fs::path& path)
{
    try {
        ReadWholeFile(path);
    } catch (const EFOpenError& e) {
        return e.what();
    }
    // A successful read gives this marker, which matches none of the error phrases the tests look
    // for, so a read that should have failed shows up as a failed expectation.
    return "(read)";
}

std::string CreateErrorOf(const fs::path& path, std::string_view bytes)
{
    try {
        ReplaceFile(path, bytes);
    } catch (const EFCreateError& e) {
        return e.what();
    }
    return "(written)";
}

} // namespace

TEST(WholeFile, OnlyARegularFileIsReadAndADeviceIsNeverReadFrom)
{
    TempFolder folder;
    WriteBytes(folder / "pack.dat", "[config]\r\ncount=1\r\n");
    EXPECT_EQ(ReadWholeFile(folder / "pack.dat").View(), "[config]\r\ncount=1\r\n") << "bytes as they are, CR LF kept";
    EXPECT_NE(OpenErrorOf(folder.Path()).find("Is a directory"), std::string::npos);
    EXPECT_NE(OpenErrorOf(folder / "missing.dat").find("No such file or directory"), std::string::npos);
    for (const char* device : {"NUL", "CON", "nul"}) {
        SCOPED_TRACE(device);
        const std::string error = OpenErrorOf(device);
        // Either outcome counts: the name may be opened and then refused as no regular file, or
        // refused by the open itself, whose message then starts the string; in both cases
        // ReadWholeFile throws and no bytes come back.
        EXPECT_TRUE(error.find("Not a regular file") != std::string::npos || error.find("Cannot open file") == 0)
            << error;
    }
}

TEST(WholeFile, OneFileHasOneIdentityHoweverItIsSpelled)
{
    TempFolder folder;
    WriteBytes(folder / "Calendar.txt", "a");
    WriteBytes(folder / "other.txt", "a");
    const FileIdentity identity = ReadWholeFile(folder / "Calendar.txt").Identity();
    // The same file reached through upper case or a "." component must give an equal identity,
    // while a different file with the same single byte must not, so the identity depends on
    // neither the spelling of the path nor the contents.
    EXPECT_EQ(ReadWholeFile(folder / "CALENDAR.TXT").Identity(), identity);
    EXPECT_EQ(ReadWholeFile(folder / "." / "calendar.txt").Identity(), identity);
    EXPECT_NE(ReadWholeFile(folder / "other.txt").Identity(), identity);
}

TEST(AtomicFile, ARegularFileIsReplacedKeepingItsAttributes)
{
    TempFolder folder;
    const fs::path file = folder / L"\x0445\x043E\x0445\x043C\x044B.ini"; // Cyrillic, whatever the ANSI code page
    WriteBytes(file, "old");
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
    ReplaceFile(file, "new\n");
    EXPECT_EQ(ReadBytes(file), "new\n");
    // Only the hidden bit is checked; it was set before the replace, so finding it afterwards
    // shows the attributes were carried onto the replacement.
    EXPECT_NE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(NamesIn(folder.Path()).size(), 1u) << "no temporary file is left";

    ReplaceFile(folder / "fresh.txt", "made");
    EXPECT_EQ(ReadBytes(folder / "fresh.txt"), "made");
    // A path that had no earlier file gets no hidden bit from the replace.
    EXPECT_EQ(GetFileAttributesW((folder / "fresh.txt").c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

TEST(AtomicFile, TheDeviceNulIsWrittenInPlace)
{
    EXPECT_EQ(CreateErrorOf("NUL", "into nothing"), "(written)");
}

TEST(AtomicFile, AReadOnlyFileALockedFileOrAFolderGivesTheFileErrorAndStaysAsItWas)
{
    TempFolder folder;
    const fs::path readOnly = folder / "read-only.ini";
    WriteBytes(readOnly, "old");
    ASSERT_TRUE(SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(CreateErrorOf(readOnly, "new").find("Cannot create file"), 0u);
    EXPECT_EQ(ReadBytes(readOnly), "old");
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_NORMAL);

    const fs::path locked = folder / "locked.ini";
    WriteBytes(locked, "old");
    // Share mode 0 lets no other handle open the file while holder is open; it has to be closed
    // before ReadBytes, which needs a handle of its own.
    const HANDLE holder =
        CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateErrorOf(locked, "new").find("Cannot create file"), 0u);
    CloseHandle(holder);
    EXPECT_EQ(ReadBytes(locked), "old");

    fs::create_directory(folder / "sub");
    EXPECT_NE(CreateErrorOf(folder / "sub", "new").find("Is a directory"), std::string::npos);
    EXPECT_EQ(CreateErrorOf(folder / "gone" / "x.ini", "new").find("Cannot create file"), 0u)
        << "the folder is not made";
    // Only these three names remain: neither the failed replaces nor the missing parent left a
    // temporary file or a "gone" folder.
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"locked.ini", "read-only.ini", "sub"}));
}

TEST(AtomicFile, AFileNotCommittedLeavesNothingBehind)
{
    TempFolder folder;
    WriteBytes(folder / "kept.ini", "old");
    {
        // Each AtomicFile leaves scope after Write without being committed; the old bytes must
        // stay, and the new name must not appear.
        AtomicFile file(folder / "kept.ini");
        file.Write("half");
    }
    {
        AtomicFile file(folder / "new.ini");
        file.Write("half");
    }
    EXPECT_EQ(ReadBytes(folder / "kept.ini"), "old");
    EXPECT_EQ(NamesIn(folder.Path()), (std::set<std::string>{"kept.ini"}));
}
