// The window program for Windows: the code page fixed, the main window shown, the message loop run
// until it closes.
#include <windows.h>

#include <exception>

#include "core/CPFix.h"
#include "win32/error_report.h"
#include "win32/handles.h"
#include "win32/program_context.h"
#include "win32/selvinoranecdot.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    using namespace hohmodar;
    // Before any window: every caption and every data text converts with this code page.
    FixCodePage();
    // For the pictures' decoder and the shell.
    const win32::ComApartment com;
    try {
        win32::ProgramContext context = win32::ApplicationContext();
        win32::TForm1 form1(context);
        form1.OnDestroyed = [] { PostQuitMessage(0); };
        form1.Show(showCommand);
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return static_cast<int>(message.wParam);
    } catch (const std::exception& error) {
        win32::ReportError(win32::ShowErrorBox, nullptr, error);
        return 1;
    }
}
