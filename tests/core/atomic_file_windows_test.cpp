#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "tests/support/temp_folder.h"

// The file written beside the target goes with the process however the process ends: here it is ended
// from outside, as Ctrl+C or the task manager ends it, halfway through a write.
namespace {

constexpr const char* kFolderVariable = "HOHMODAR_TEST_INTERRUPTED_WRITE";

int TemporaryFiles(const std::filesystem::path& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".hohmodar-"))
            ++count;
    return count;
}

} // namespace

// Run by the test below in a process of its own: writes and never commits, until it is ended.
TEST(AtomicFileChild, WritesAndWaitsToBeEnded)
{
    const char* folder = std::getenv(kFolderVariable);
    if (folder == nullptr)
        GTEST_SKIP() << "started by AtomicFile.AProcessEndedHalfwayLeavesNoTemporaryFile only";
    hohmodar::AtomicFile file(std::filesystem::path(folder) / "settings.ini");
    file.Write(std::string(4096, 'x'));
    Sleep(INFINITE);
}

TEST(AtomicFile, AProcessEndedHalfwayLeavesNoTemporaryFile)
{
    TempFolder folder;
    wchar_t program[MAX_PATH];
    ASSERT_NE(GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\" --gtest_filter=AtomicFileChild.*";
    ASSERT_TRUE(SetEnvironmentVariableA(kFolderVariable, folder.Path().string().c_str()));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const bool started = CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                        &startup, &child) != FALSE;
    SetEnvironmentVariableA(kFolderVariable, nullptr);
    ASSERT_TRUE(started);
    for (int wait = 0; wait < 600 && TemporaryFiles(folder.Path()) == 0; ++wait)
        Sleep(50);
    EXPECT_EQ(TemporaryFiles(folder.Path()), 1) << "the child began its write";
    TerminateProcess(child.hProcess, 1);
    WaitForSingleObject(child.hProcess, 30000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    EXPECT_EQ(TemporaryFiles(folder.Path()), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings.ini"));
}
