#pragma once
// The about window Form2: the sponsor's picture and two lines of text, each of which opens the sponsor's
// page.
#include <memory>
#include <vector>

#include <windows.h>

#include "win32/controls.h"
#include "win32/error_report.h"
#include "win32/modal_dialog.h"
#include "win32/shell_open.h"

namespace hohmodar::win32 {

class TForm2 : public ModalDialog {
public:
    TForm2(ShellOpenFunction shellOpen, ErrorPresenter presentError);
    ~TForm2() override;

    // While the window is open (tests look at it from a timer).
    PictureControl* Image1 = nullptr;
    Label* StaticText1 = nullptr;
    Label* StaticText2 = nullptr;

    void StaticText1Click();

private:
    void Build() override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) override;
    Label* createStaticText(const forms::Component& described);

    ShellOpenFunction shellOpen_;
    ErrorPresenter presentError_;
    GdiObject<HBRUSH> background_;
    std::vector<std::unique_ptr<Window>> components_;
};

} // namespace hohmodar::win32
