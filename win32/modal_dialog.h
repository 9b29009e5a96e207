#pragma once
// A modal window of ours on the system's dialog manager, which gives it what users expect of a dialog:
// Tab between the controls, Enter for the default button, Esc and the close box for cancelling, and the
// window under it disabled while it runs.
#include <string>
#include <vector>

#include <windows.h>

#include "forms/form.h"
#include "win32/metrics.h"

namespace hohmodar::win32 {

class ModalDialog {
public:
    explicit ModalDialog(const forms::Form& form) : form_(form) {}
    virtual ~ModalDialog() = default;
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Runs the dialog over owner until it ends; true when it ends with its answer.
    bool Run(HWND owner);

protected:
    // Creates the children, each through AddControl or as a window of its own, and sizes the dialog.
    virtual void Build() = 0;
    // Takes the answer in as the dialog ends with it.
    virtual void Accept() {}
    // A message the dialog manager leaves to the dialog; false for those it handles as it does.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result);

    HWND Dialog() const { return dialog_; }
    const forms::Form& Form() const { return form_; }
    Scale Scaled() const { return scale_; }
    Fonts& DialogFonts() { return fonts_; }
    // The dialog's own font, which every control it makes is given.
    HFONT DialogFont() const;

    // A control of a system class in the dialog, with the dialog's font.
    HWND AddControl(const wchar_t* className, const std::wstring& text, DWORD style, const RECT& rect, int id);
    // The described "Да" and "Отмена" side by side, ending at right; IDOK is the default button.
    void AddYesCancel(int right, int top);
    // Gives the dialog its client size and puts it where designed, or in the middle of its owner's screen,
    // inside the screen either way.
    void SetClientSize(int width, int height);

    static constexpr int kButtonWidth = 75;
    static constexpr int kButtonHeight = 25;
    static constexpr int kMargin = 11;
    static constexpr int kGap = 6;

private:
    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    const forms::Form& form_;
    HWND dialog_ = nullptr;
    HWND owner_ = nullptr;
    Scale scale_ = Scale::OfScreen();
    Fonts fonts_{scale_};
};

// The dialog of that caption that runs over the thread's windows now, if any: what a test drives.
HWND RunningDialog(const std::wstring& caption);

} // namespace hohmodar::win32
