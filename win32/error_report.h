#pragma once
// The application error report: an error that ends a command is shown in a message box captioned with
// the program's title, its message, the error icon and one OK button, and the program goes on.
#include <exception>
#include <functional>
#include <string>

#include <windows.h>

namespace hohmodar::win32 {

// The text the report shows for an error: its message with the full stop rule.
std::wstring ErrorReportMessage(const std::exception& error);

// Shows a report; tests put a recorder here so that nothing waits for a click.
using ErrorPresenter = std::function<void(HWND owner, const std::wstring& caption, const std::wstring& text)>;

void ShowErrorBox(HWND owner, const std::wstring& caption, const std::wstring& text);

// Reports the error through present, captioned "Хохмодар".
void ReportError(const ErrorPresenter& present, HWND owner, const std::exception& error);

// Runs one command so that an error it raises goes to the report instead of unwinding through the
// system's window procedures, which cannot carry exceptions.
template <typename Command>
void RunGuarded(const ErrorPresenter& present, HWND owner, Command&& command)
{
    try {
        command();
    } catch (const std::exception& error) {
        ReportError(present, owner, error);
    }
}

} // namespace hohmodar::win32
