#pragma once
// What the Win32 window tests share: a context over fixture data with recorders in place of the shell
// and the message box, mouse clicks sent as the system sends them, a hand for modal dialogs, and the
// rich-edit control's content read back.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "core/colors.h"
#include "win32/program_context.h"

namespace hohmodar::test {

struct ReportedError {
    std::wstring caption;
    std::wstring text;
};

struct ShellCall {
    HWND owner;
    std::string url;
    int showCommand;
};

// A context over a data folder, with a settings file and a statement file in scratch, a clock fixed
// at 15 March 2024 12:00 (a Friday), Russian regional settings, and recorders for the shell's calls and
// the error reports.
win32::ProgramContext TestContext(const std::filesystem::path& dataFolder, const std::filesystem::path& scratch,
                                  std::vector<ShellCall>* shellCalls, std::vector<ReportedError>* errors);

std::filesystem::path FixtureFolder(const std::string& name);

// A press and a release of the left button in the middle of the window.
void Click(HWND window);

// Runs act with the dialog of that caption once it runs over the test's windows; false when none came
// within the time. The dialog stays the caller's to end, through act.
void WhenDialog(const std::wstring& caption, std::function<void(HWND dialog)> act);
bool DialogCame();

// Handles what waits in the thread's queue.
void PumpMessages();

// The control's text, and the colour and weight of the character at a position.
std::wstring RichEditText(HWND edit);
struct CharacterFormat {
    COLORREF colour;
    bool bold;
};
CharacterFormat RichEditFormatAt(HWND edit, LONG position);

// The window's place in its parent's client area.
RECT PlaceInParent(HWND window);

std::string Narrow(const char* utf8);
std::wstring Wide(const char* utf8);
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

} // namespace hohmodar::test
