// Draws the Win32 main window showing the day report of a fixed day, for the README: the program's own
// window and command on the data packs of one folder, with the clock at 9 May 2026 10:00 and Russian
// regional settings, so that the same build and fonts give the same picture. assets/make-screenshot-windows
// runs it under Wine.
//
//   make_screenshot_windows DATA_FOLDER OUTPUT.png
#include <windows.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/CPFix.h"
#include "core/windows_support.h"
#include "win32/handles.h"
#include "win32/program_context.h"
#include "win32/selvinoranecdot.h"
#include "window_capture.h"

namespace {

// A folder of its own under the temporary folder for the setting and the export, gone at the end.
class ScratchFolder {
public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("hohmodar-screenshot-" + std::to_string(GetCurrentProcessId())))
    {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Handles the window's messages for a while, so that it is shown and painted, frame and all.
void PumpMessagesFor(UINT milliseconds)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, milliseconds, nullptr);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == nullptr && message.wParam == timer)
            break;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, timer);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    using namespace hohmodar;
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screenshot_windows DATA_FOLDER OUTPUT.png\n");
        return 2;
    }
    FixCodePage();
    const win32::ComApartment com;
    try {
        const ScratchFolder scratch;
        win32::ProgramContext context;
        context.dataFiles = FileLookup(std::filesystem::path(argv[1]));
        // The setting and the export stay in the scratch folder; no link opens a browser, and an error
        // goes to the console instead of a message box that would wait for a click.
        context.settingsFile = scratch.Path() / "hohmodar.ini";
        context.statementFile = scratch.Path() / "anec.sql";
        context.clock = std::make_unique<FixedClock>(LocalDateTime{Date{2026, 5, 9}, 10, 0, 0, 0});
        context.regionalSettings = RussianRegionalSettings();
        context.shellOpen = [](HWND, const std::string&, int) {};
        context.presentError = [](HWND, const std::wstring& caption, const std::wstring& text) {
            std::fprintf(stderr, "%s: %s\n", Utf8FromWide(caption).c_str(), Utf8FromWide(text).c_str());
        };

        win32::TForm1 form(context);
        form.Show(SW_SHOWNORMAL);
        form.Button1Click();
        // Wine leaves the report view's scroll bar unpainted when the report brings it in; a redraw of
        // every window's frame paints it as Windows does.
        RedrawWindow(form.Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
        PumpMessagesFor(1000);
        if (!win32::CaptureWindowToPng(form.Handle(), std::filesystem::path(argv[2]))) {
            std::fprintf(stderr, "make_screenshot_windows: cannot capture the window\n");
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_screenshot_windows: %s\n", error.what());
        return 1;
    }
}
