/*
 * Shows the setting form's description as a modal dialog: a prompt above a one-line edit that
 * starts with the current value, and the Yes and Cancel buttons below. Build lays the controls out
 * top to bottom from the margin and sizes the client area to fit them. Accept copies the edit's
 * text into value_, which AskAnecdotesShown returns when the dialog is confirmed; otherwise it
 * returns the value passed in.
 */
#include "win32/setting_dialog.h"

#include <algorithm>

#include "forms/setting_form.h"
#include "win32/modal_dialog.h"
#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

constexpr int kValueId = 100;
// Room in the title bar for the window's icon and close box beside the caption.
constexpr int kTitleBarExtras = 120;

class SettingDialog : public ModalDialog {
public:
    explicit SettingDialog(std::wstring value) : ModalDialog(forms::SettingForm()), value_(std::move(value)) {}
    const std::wstring& Value() const { return value_; }

private:
    void Build() override
    {
        const Scale scale = Scaled();
        const forms::Component& prompt = Form().Get("Prompt");
        const forms::Component& field = Form().Get("Value");
        const int margin = scale(kMargin);
        // The dialog is at least 300 scaled units wide, and wider when the caption plus the title
        // bar's icon and close box needs more: at a 1:1 scale a caption 250 pixels wide gives 370,
        // while one 100 wide keeps 300.
        const int width = std::max(scale(300), CaptionWidth() + scale(kTitleBarExtras));
        const int inner = width - 2 * margin;
        const int promptHeight = scale(16);
        const int fieldHeight = scale(21);
        const int fieldTop = margin + promptHeight + scale(4);
        const int buttonsTop = fieldTop + fieldHeight + scale(kMargin);

        AddControl(L"STATIC", FormText(prompt.caption), SS_LEFT | SS_NOPREFIX,
                   RECT{margin, margin, margin + inner, margin + promptHeight}, -1);
        const HWND edit = AddControl(L"EDIT", value_, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                                     RECT{margin, fieldTop, margin + inner, fieldTop + fieldHeight}, kValueId);
        // The edit accepts no more characters than the description's maxLength for the field.
        SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(field.maxLength), 0);
        AddYesCancel(width - margin, buttonsTop);
        SetClientSize(width, buttonsTop + scale(kButtonHeight) + margin);
    }

    void Accept() override { value_ = WindowText(GetDlgItem(Dialog(), kValueId)); }

    int CaptionWidth() const
    {
        const WindowDc dc(Dialog());
        // The caption is measured in the dialog's font, which this selection puts into the device
        // context for the measuring call.
        const Selection font(dc.Get(), DialogFont());
        const std::wstring caption = FormText(Form().caption);
        SIZE size{};
        GetTextExtentPoint32W(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &size);
        return size.cx;
    }

    std::wstring value_;
};

} // namespace

std::wstring AskAnecdotesShown(HWND owner, const std::wstring& value)
{
    SettingDialog dialog(value);
    if (dialog.Run(owner))
        return dialog.Value();
    return value;
}

} // namespace hohmodar::win32
