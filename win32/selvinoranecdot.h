#pragma once
// The main window Form1 on the Win32 API, built from its description (forms/main_form.h): the picture
// (or, from the first command on, the report view over it), the bar with the link label and the two
// command buttons, and the menu over its images. Its handlers only hand the commands the program-wide
// objects; the commands themselves live in anecdotes/ and events/, as the Qt window's do.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <windows.h>

#include "core/report_view.h"
#include "forms/form.h"
#include "win32/controls.h"
#include "win32/metrics.h"
#include "win32/report_view_control.h"
#include "win32/window.h"

namespace hohmodar::win32 {

struct ProgramContext;

class TForm1 : public Window {
public:
    explicit TForm1(ProgramContext& context);
    ~TForm1() override;

    // Shows the window at its designed place, or moved the least that keeps it on the screen, and
    // completes it just after its first paint.
    void Show(int showCommand);
    // What the window makes once it is on the screen, since none of it can be seen or used before: the
    // hints, and the developer's hidden export button. Once only.
    void CompleteStart();
    const Hints* WindowHints() const { return hints_.get(); }

    ReportView& View() { return view_; }
    // The menu command that the item of that name sends the window.
    static UINT CommandOf(std::string_view itemName);

    // What happens once the window is gone; the program ends its message loop here.
    std::function<void()> OnDestroyed;

    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    Label* Label1 = nullptr;
    SpeedButton* Button1 = nullptr;
    SpeedButton* Button2 = nullptr;
    HWND Button3 = nullptr; // from CompleteStart on
    PictureControl* Image1 = nullptr;
    std::unique_ptr<ReportViewControl> mem; // from the first command that writes the view
    HMENU MainMenu1 = nullptr;
    std::vector<Picture> ImageList1; // from the first time a menu opens

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Image1Click();
    void Label1Click();
    void Label1MouseEnter();
    void Label1MouseLeave();
    void FormActivate();
    void FormClose();
    void N2Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N9Click();
    void N10Click();
    void N11Click();

protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnError(const std::exception& error) override;

private:
    void createPanels();
    void createButtons();
    void createExportButton();
    void createMenus();
    void loadMenuImages();
    // The view's control, made when first needed.
    ReportViewControl& viewControl();
    void layOut();
    // Runs the described handler, reporting an error that leaves it.
    void Run(forms::Handler handler);
    void LoadSettingOnce();

    ProgramContext& context_;
    ReportView view_;
    Scale scale_;
    Fonts fonts_;
    std::vector<std::unique_ptr<Window>> components_;
    std::unique_ptr<Hints> hints_;
    std::vector<std::pair<HWND, std::string>> hinted_; // each component with a hint, and its hint
    bool settingLoaded_ = false; // FormActivate's load runs once: at the first activation or before
};

} // namespace hohmodar::win32
