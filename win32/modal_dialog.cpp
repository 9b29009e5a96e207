/*
 * Runs a modal dialog from an in-memory template that has no controls. Run passes the object's
 * pointer to the dialog procedure. On WM_INITDIALOG, Procedure stores that pointer and calls
 * Build, which adds controls with AddControl and AddYesCancel and ends with SetClientSize. Later
 * messages go first to the subclass's OnMessage. OK calls Accept before the dialog ends, and Run
 * reports whether it ended with IDOK.
 */
#include "win32/modal_dialog.h"

#include <algorithm>

#include "forms/placement.h"
#include "win32/error_report.h"
#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

// An empty dialog template: the dialog makes its controls itself, in pixels, when it starts. The
// template's font is the system's dialog font.
std::vector<WORD> Template(const forms::Form& form)
{
    // DS_SETFONT requires the point size and face name that are appended at the end of the
    // template.
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    if (form.border == forms::Border::Sizeable)
        style |= WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    // The header's count of items, its position and its size all stay zero. SetClientSize
    // positions and sizes the dialog later.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE header{};
    header.style = style;
    header.dwExtendedStyle = WS_EX_CONTROLPARENT;
    std::copy_n(reinterpret_cast<const WORD*>(&header), words.size(), words.begin());
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    words.push_back(0); // no title: the caption is set as the dialog starts
    words.push_back(8); // points
    for (const wchar_t c : std::wstring(L"MS Shell Dlg"))
        words.push_back(static_cast<WORD>(c));
    words.push_back(0);
    return words;
}

} // namespace

bool ModalDialog::Run(HWND owner)
{
    // Stored before the dialog starts, so that Build, SetClientSize and error reports can use the
    // owner.
    owner_ = owner;
    const std::vector<WORD> words = Template(form_);
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                                &ModalDialog::Procedure, reinterpret_cast<LPARAM>(this));
    // Cleared once the window is gone, so a stale handle is not kept. Cancel, closing the window,
    // and a failure to create the dialog all return something other than IDOK.
    dialog_ = nullptr;
    return result == IDOK;
}

bool ModalDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR*)
{
    return false;
}

HFONT ModalDialog::DialogFont() const
{
    return reinterpret_cast<HFONT>(SendMessageW(dialog_, WM_GETFONT, 0, 0));
}

HWND ModalDialog::AddControl(const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect, int id)
{
    // Every control is a visible child of the dialog, and its id is passed in the menu slot.
    const HWND control = CreateWindowExW(0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                         rect.right - rect.left, rect.bottom - rect.top, dialog_,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                         nullptr);
    // Gives the control the dialog's template font without redrawing it.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
    return control;
}

void ModalDialog::AddYesCancel(int right, int top)
{
    const forms::Component& yes = form_.Get("Yes");
    const forms::Component& cancel = form_.Get("Cancel");
    const int width = scale_(kButtonWidth);
    const int height = scale_(kButtonHeight);
    // The right argument is Cancel's right edge, and Yes sits one gap to the left of Cancel. If
    // the buttons were 75 wide with a gap of 8, right 300 would put Cancel at 225 and Yes at 142.
    const int cancelLeft = right - width;
    const int yesLeft = cancelLeft - scale_(kGap) - width;
    AddControl(L"BUTTON", FormText(yes.caption), WS_TABSTOP | (yes.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON),
               RECT{yesLeft, top, yesLeft + width, top + height}, IDOK);
    AddControl(L"BUTTON", FormText(cancel.caption), WS_TABSTOP | BS_PUSHBUTTON,
               RECT{cancelLeft, top, cancelLeft + width, top + height}, IDCANCEL);
}

void ModalDialog::SetClientSize(int width, int height)
{
    RECT frame{0, 0, width, height};
    // Grows the wanted client area into the window size for the dialog's present styles; the
    // dialog has no menu.
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)));
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_ != nullptr ? owner_ : dialog_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    // Where designed, kept on the screen; in the middle of the screen where the description names no place.
    const int left = form_.left ? *form_.left : area.left + (area.right - area.left - frameWidth) / 2;
    const int top = form_.top ? *form_.top : area.top + (area.bottom - area.top - frameHeight) / 2;
    const forms::Rect placed = forms::PlaceInside({left, top, frameWidth, frameHeight},
                                                  {area.left, area.top, area.right - area.left, area.bottom - area.top});
    SetWindowPos(dialog_, nullptr, placed.left, placed.top, frameWidth, frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before WM_INITDIALOG find no pointer stored and are left to the system.
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<ModalDialog*>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        self->dialog_ = dialog;
        SetWindowTextW(dialog, FormText(self->form_.caption).c_str());
        try {
            // Exceptions are caught here because they cannot cross the system's dialog procedure.
            self->Build();
        } catch (const std::exception& error) {
            // A dialog that cannot be made is no dialog: it ends at once, unanswered.
            ReportError(ShowErrorBox, self->owner_, error);
            EndDialog(dialog, IDCANCEL);
        }
        // TRUE lets the system give the focus to the first control that takes it.
        return TRUE;
    }
    auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (self == nullptr)
        return FALSE;
    INT_PTR result = FALSE;
    try {
        // The subclass sees each message first, and when it reports the message handled, result is
        // returned as it set it.
        if (self->OnMessage(message, wParam, lParam, &result))
            return result;
    } catch (const std::exception& error) {
        ReportError(ShowErrorBox, dialog, error);
        return FALSE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        // Accept runs while the dialog still exists, so it can still read its controls.
        if (LOWORD(wParam) == IDOK)
            self->Accept();
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

HWND RunningDialog(const std::wstring& caption)
{
    // Looks for a top-level window by class and caption. It returns null when none is open, and
    // whichever the system finds first when several share the caption.
    return FindWindowW(L"#32770", caption.c_str());
}

} // namespace hohmodar::win32
