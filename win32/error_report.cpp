/*
 * Turns an exception into the report's text and hands it to a presenter, captioned with the
 * program's title; ShowErrorBox is the presenter that shows a message box.
 */
#include "win32/error_report.h"

#include "core/exceptions.h"
#include "forms/main_form.h"
#include "win32/text.h"

namespace hohmodar::win32 {

std::wstring ErrorReportMessage(const std::exception& error)
{
    // The program's own exceptions give their Message(); any other gives what().
    const auto* own = dynamic_cast<const Exception*>(&error);
    return NarrowText(ErrorReportText(own != nullptr ? own->Message() : std::string(error.what())));
}

void ShowErrorBox(HWND owner, const std::wstring& caption, const std::wstring& text)
{
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

void ReportError(const ErrorPresenter& present, HWND owner, const std::exception& error)
{
    present(owner, FormText(forms::kApplicationTitle), ErrorReportMessage(error));
}

} // namespace hohmodar::win32
