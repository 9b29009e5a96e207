/*
 * Drives the Win32 main window through real window messages. The test context reads the data
 * fixtures, keeps its files in a scratch folder, and records shell calls and reported errors for
 * the checks. The tests compare the window with the form description and run the menu commands and
 * buttons. They check the report control against its model, answer modal dialogs through
 * WhenDialog set up before the opening command, and cover error reporting and the hidden export.
 * Each test gets a new TForm1.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "build_settings.h"
#include "forms/about_form.h"
#include "forms/main_form.h"
#include "forms/setting_form.h"
#include "forms/day_chooser_form.h"
#include "tests/support/temp_folder.h"
#include "win32/metrics.h"
#include "win32/selvinoranecdot.h"
#include "win32/text.h"
#include "window_support.h"

using namespace hohmodar;
using namespace hohmodar::test;
using win32::TForm1;

namespace {

// Members initialise in declaration order, so the context is built before the form that uses it.
// They are destroyed in reverse, so the form goes before the context, the lists and the scratch
// folder.
class Win32MainWindow : public ::testing::Test {
protected:
    TempFolder scratch;
    std::vector<ShellCall> shellCalls;
    std::vector<ReportedError> errors;
    win32::ProgramContext context = TestContext(FixtureFolder("data"), scratch.Path(), &shellCalls, &errors);
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>(context);

    // Sends the item's command id as WM_COMMAND and waits for it to be handled, as a menu click
    // would.
    void Command(const char* item) { SendMessageW(form->Handle(), WM_COMMAND, TForm1::CommandOf(item), 0); }
};

const forms::Form& Described()
{
    return forms::MainForm();
}

// The text as the control keeps it: every line break as CR LF.
std::wstring WithCrLfBreaks(const std::string& narrow)
{
    std::string text;
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        if (narrow[i] == '\r' || narrow[i] == '\n') {
            text += "\r\n";
            // A CR directly followed by LF counts as one break, so "a\r\nb", "a\nb" and "a\rb" all
            // become "a\r\nb".
            i += narrow[i] == '\r' && i + 1 < narrow.size() && narrow[i + 1] == '\n';
        } else {
            text += narrow[i];
        }
    }
    return win32::NarrowText(text);
}

bool Shown(HWND window)
{
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The control holds the model's text, every run in its colour and weight, as the model says.
void ExpectControlShowsModel(TForm1& form)
{
    const HWND edit = form.mem->Handle();
    const std::string text = form.View().Text();
    EXPECT_EQ(RichEditText(edit), WithCrLfBreaks(text));
    std::size_t at = 0;
    for (const ViewRun& run : form.View().Runs()) {
        // Colour and weight are checked only on a run's part before its first break, at that
        // part's first and last character.
        const std::size_t printable = run.text.find_first_of("\r\n");
        const std::size_t length = printable == std::string::npos ? run.text.size() : printable;
        // When length is 0, length - 1 wraps around, but the break below leaves the loop before
        // that offset is used.
        for (const std::size_t offset : {std::size_t{0}, length - 1}) {
            if (length == 0)
                break;
            SCOPED_TRACE("run at " + std::to_string(at) + " +" + std::to_string(offset));
            // The model counts one character for each break and the control counts two, so the
            // position is the length of the converted prefix. Offset 2 in "a\nb" becomes 3.
            const auto position = static_cast<LONG>(WithCrLfBreaks(text.substr(0, at + offset)).size());
            const CharacterFormat format = RichEditFormatAt(edit, position);
            EXPECT_EQ(format.colour, win32::ToColorRef(run.color));
            EXPECT_EQ(format.bold, run.bold);
        }
        // at advances by the whole run, breaks included, because it indexes the model's text.
        at += run.text.size();
    }
}

std::wstring MenuText(HMENU menu, UINT position)
{
    wchar_t text[128] = {};
    // Longer captions are cut to the 128-character buffer.
    GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    return text;
}

} // namespace

TEST_F(Win32MainWindow, StandsAsDescribedWithItsMenuImagesAndHints)
{
    const win32::Scale scale = win32::Scale::OfScreen();
    if (scale.Dpi() != 96)
        GTEST_SKIP() << "the designed pixels are compared at 96 pixels per inch, the screen has " << scale.Dpi();
    EXPECT_EQ(form->Button3, nullptr) << "the hidden button comes once the window is on the screen";
    // Completed just after the first paint: the hints, each component's own, lines and all, and the
    // hidden button.
    form->Show(SW_SHOWNORMAL);
    // Polls up to 100 times at 10 ms, pumping messages so the completion that follows the first
    // paint can run.
    for (int wait = 0; wait < 100 && form->WindowHints() == nullptr; ++wait) {
        Sleep(10);
        PumpMessages();
    }
    ASSERT_NE(form->WindowHints(), nullptr);
    ASSERT_NE(form->Button3, nullptr);
    EXPECT_EQ(win32::WindowText(form->Handle()), Wide("Хохмодар 2008"));
    RECT client{};
    GetClientRect(form->Handle(), &client);
    EXPECT_EQ(client.right, Described().clientWidth);
    EXPECT_EQ(client.bottom, Described().clientHeight);

    // Button3 is held as a bare window handle, and the others give theirs through Handle.
    const std::pair<const char*, HWND> components[] = {
        {"Panel1", form->Panel1->Handle()}, {"Panel2", form->Panel2->Handle()}, {"Label1", form->Label1->Handle()},
        {"Button1", form->Button1->Handle()}, {"Button2", form->Button2->Handle()}, {"Button3", form->Button3},
        {"Image1", form->Image1->Handle()}};
    for (const auto& [name, window] : components) {
        SCOPED_TRACE(name);
        const forms::Component& described = Described().Get(name);
        const RECT place = PlaceInParent(window);
        // At the 96 pixels per inch this test requires, the scaled rectangle equals the designed
        // one.
        const RECT designed = scale.Of(*described.rect);
        EXPECT_EQ(place.left, designed.left);
        EXPECT_EQ(place.top, designed.top);
        EXPECT_EQ(place.right, designed.right);
        EXPECT_EQ(place.bottom, designed.bottom);
        EXPECT_EQ(Shown(window), described.visible);
        // Only speed buttons and labels have captions to compare.
        if (described.kind == forms::Kind::SpeedButton || described.kind == forms::Kind::Label) {
            EXPECT_EQ(win32::WindowText(window), win32::FormText(described.caption));
        }
    }
    EXPECT_FALSE(IsWindowVisible(form->Button3));
    EXPECT_EQ(form->mem, nullptr) << "the view's control comes with the first command";
    EXPECT_EQ(form->Image1->Shown().width, 756);
    EXPECT_EQ(form->Image1->DrawnRect(), (forms::Rect{0, 17, 398, 404}));
    EXPECT_EQ(form->Button1->Glyph().width, 16);
    EXPECT_EQ(form->Button2->Glyph().width, 16);

    ASSERT_EQ(GetMenuItemCount(form->MainMenu1), static_cast<int>(Described().menus.size()));
    // The images come as a menu first opens.
    SendMessageW(form->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(form->MainMenu1, 0)), 0);
    for (UINT m = 0; m < Described().menus.size(); ++m) {
        const forms::Menu& menu = Described().menus[m];
        SCOPED_TRACE(menu.name);
        EXPECT_EQ(MenuText(form->MainMenu1, m), win32::FormText(menu.caption));
        const HMENU items = GetSubMenu(form->MainMenu1, static_cast<int>(m));
        ASSERT_EQ(GetMenuItemCount(items), static_cast<int>(menu.items.size()));
        for (UINT i = 0; i < menu.items.size(); ++i) {
            const forms::MenuItem& item = menu.items[i];
            SCOPED_TRACE(item.name);
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_BITMAP | MIIM_ID;
            ASSERT_TRUE(GetMenuItemInfoW(items, i, TRUE, &info));
            EXPECT_EQ(info.wID, TForm1::CommandOf(item.name));
            EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.separator);
            if (item.separator)
                continue;
            EXPECT_EQ(MenuText(items, i), win32::FormText(item.caption));
            // Each item's bitmap must be the handle from the image list at the item's described
            // index.
            EXPECT_EQ(info.hbmpItem, form->ImageList1.at(static_cast<std::size_t>(item.image)).bitmap.Get());
        }
    }
    for (const win32::Picture& image : form->ImageList1) {
        EXPECT_EQ(image.width, Described().images.width);
        EXPECT_EQ(image.height, Described().images.height);
    }

    const HWND tips = form->WindowHints()->Handle();
    // Four tools, one for each component whose hint is not empty; empty hints are skipped below.
    EXPECT_EQ(SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0), 4);
    for (const auto& [name, window] : components) {
        const std::string& hint = Described().Get(name).hint;
        if (hint.empty())
            continue;
        SCOPED_TRACE(name);
        wchar_t text[1024] = {};
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = form->Handle();
        // A tool is looked up by the owner window and the component's handle as its id, so both
        // must be given.
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        tool.lpszText = text;
        // wParam gives the buffer size in characters.
        SendMessageW(tips, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(std::wstring(text), win32::FormText(hint));
    }
}

TEST_F(Win32MainWindow, ButtonsAndMenuCommandsShowTheirReportsInTheViewOnePaintEach)
{
    form->Show(SW_SHOWNORMAL);
    // No view control exists until the first command.
    ASSERT_EQ(form->mem, nullptr);
    Command("N5");
    ASSERT_NE(form->mem, nullptr);
    // Over the picture, which is hidden from now on.
    EXPECT_EQ(PlaceInParent(form->mem->Handle()).right, PlaceInParent(form->Image1->Handle()).right);
    EXPECT_EQ(PlaceInParent(form->mem->Handle()).bottom, PlaceInParent(form->Image1->Handle()).bottom);
    struct Pair {
        const char* name;
        const char* item;
        HWND button;
        const char* expectedLine;
    };
    const Pair pairs[] = {
        {"events", "N5", form->Button1->Handle(), "День проверки окон"},
        {"anecdotes", "N4", form->Button2->Handle(), "— У вас чай свежий?"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        // Each command must render the view exactly once.
        const int renders = form->mem->Renders();
        Command(p.item);
        EXPECT_EQ(form->mem->Renders(), renders + 1);
        const std::string fromMenu = form->View().Text();
        ExpectControlShowsModel(*form);
        Click(p.button);
        // The button gives the same report as its menu item.
        EXPECT_EQ(form->View().Text(), fromMenu);
        EXPECT_NE(fromMenu.find(Narrow(p.expectedLine)), std::string::npos);
        ExpectControlShowsModel(*form);
    }
    // From the first command on the view lies over the picture, which is hidden and opens nothing.
    EXPECT_TRUE(IsWindowVisible(form->mem->Handle()));
    EXPECT_FALSE(IsWindowVisible(form->Image1->Handle()));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Win32MainWindow, TheSettingDialogSetsTheValueThatClosingStores)
{
    form->Show(SW_SHOWNORMAL);
    const std::wstring caption = win32::FormText(forms::SettingForm().caption);
    // The dialog is modal and the command does not return until it closes, so the handler is armed
    // first. It fills edit 100 and presses the given button.
    const auto answer = [&](const wchar_t* text, int button) {
        WhenDialog(caption, [text, button](HWND dialog) {
            SetWindowTextW(GetDlgItem(dialog, 100), text);
            SendMessageW(dialog, WM_COMMAND, button, 0);
        });
        Command("N9");
        EXPECT_TRUE(DialogCame());
    };
    answer(L"3", IDOK);
    EXPECT_EQ(context.anecdotesShown, 3);
    answer(L"7", IDCANCEL);
    EXPECT_EQ(context.anecdotesShown, 3);
    // Text that is no number sets the value to 1.
    answer(L"три", IDOK);
    EXPECT_EQ(context.anecdotesShown, 1);
    answer(L"2", IDOK);

    // Closing the window stores the last accepted value, 2, in the settings file.
    SendMessageW(form->Handle(), WM_CLOSE, 0, 0);
    EXPECT_NE(ReadFile(context.settingsFile).find("anecs_show=2"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Win32MainWindow, TheAboutWindowShowsThePictureOpensTheSponsorAndCloses)
{
    if (win32::Scale::OfScreen().Dpi() != 96)
        GTEST_SKIP() << "the designed pixels are compared at 96 pixels per inch";
    form->Show(SW_SHOWNORMAL);
    RECT client{};
    RECT picture{};
    WhenDialog(win32::FormText(forms::AboutForm().caption), [&](HWND dialog) {
        GetClientRect(dialog, &client);
        GetClientRect(FindWindowExW(dialog, nullptr, L"TImage", nullptr), &picture);
        // Clicking the static text opens the sponsor link. The close is posted, so it is handled
        // after the click.
        Click(FindWindowExW(dialog, nullptr, L"TStaticText", nullptr));
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    });
    Command("N7");
    ASSERT_TRUE(DialogCame());
    EXPECT_EQ(client.right, forms::AboutForm().clientWidth);
    EXPECT_EQ(client.bottom, forms::AboutForm().clientHeight);
    EXPECT_EQ(picture.bottom, 354); // the picture's own height
    ASSERT_EQ(shellCalls.size(), 1u);
    EXPECT_EQ(shellCalls[0].url, build::kSponsorUrl);
    // 5 is SW_SHOW.
    EXPECT_EQ(shellCalls[0].showCommand, 5);
    // The main window is enabled again once the modal dialog has closed.
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(Win32MainWindow, TheDayChooserShowsTheChosenDaysReport)
{
    form->Show(SW_SHOWNORMAL);
    bool openedOnToday = false;
    WhenDialog(win32::FormText(forms::DayChooserForm().caption), [&](HWND dialog) {
        const HWND calendar = FindWindowExW(dialog, nullptr, MONTHCAL_CLASSW, nullptr);
        SYSTEMTIME shown{};
        SendMessageW(calendar, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&shown));
        // The test expects the calendar to open on 15 March 2024 as today.
        openedOnToday = shown.wYear == 2024 && shown.wMonth == 3 && shown.wDay == 15;
        SYSTEMTIME chosen{};
        chosen.wYear = 2024;
        chosen.wMonth = 3;
        chosen.wDay = 16;
        SendMessageW(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&chosen));
        // Pressing OK after changing the selection makes 16 March the day of the report.
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);
    });
    Command("N11");
    ASSERT_TRUE(DialogCame());
    EXPECT_TRUE(openedOnToday);
    const std::vector<ViewLine> lines = form->View().Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, Narrow("Суббота, 16 марта 2024 года"));
    // Because the chosen day is not today, the report heads the feasts with this heading rather
    // than today's.
    EXPECT_EQ(lines[1].text, Narrow("Праздники дня:")) << "a chosen day is not today";
    EXPECT_EQ(lines[2].text, Narrow("Завтрашний праздник"));
    ExpectControlShowsModel(*form);
}

TEST_F(Win32MainWindow, TheLabelTurnsRedUnderTheMouseAndTheLinksOpenOwnedByTheWindow)
{
    form->Show(SW_SHOWNORMAL);
    const HWND label = form->Label1->Handle();
    // A mouse move over the label must switch it to the hover colour, and leaving must bring back
    // the other colour.
    SendMessageW(label, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(form->Label1->TextColour(), win32::ToColorRef(forms::kLabelHoverColour));
    SendMessageW(label, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(form->Label1->TextColour(), win32::ToColorRef(forms::kLabelLeftColour));

    struct Link {
        const char* name;
        std::function<void()> follow;
        const char* url;
        int showCommand;
    };
    const Link links[] = {
        {"picture", [&] { Click(form->Image1->Handle()); }, build::kSponsorUrl, 5},
        {"label", [&] { Click(label); }, build::kDeveloperUrl, 5},
        {"online anecdotes", [&] { Command("N10"); }, build::kOnlineAnecdotesUrl, 0},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        shellCalls.clear();
        link.follow();
        ASSERT_EQ(shellCalls.size(), 1u);
        // Every link must be opened with the main window as its owner.
        EXPECT_EQ(shellCalls[0].owner, form->Handle());
        EXPECT_EQ(shellCalls[0].url, link.url);
        EXPECT_EQ(shellCalls[0].showCommand, link.showCommand);
    }
}

TEST_F(Win32MainWindow, AnErrorEndsTheCommandAndIsReportedAndTheProgramGoesOn)
{
    // One anecdote of 2,000 characters shown 40 times does not fit the view's 65,536 characters.
    TempFolder data;
    // A single key with a 2,000-byte value; 40 copies make 80,000 characters.
    WriteFile(data.Path() / "anecs.dat", "[config]\r\ncount=1\r\n[data]\r\n0=" + std::string(2000, '\xE0') + "\r\n");
    context.dataFiles = FileLookup(data.Path());
    form->Show(SW_SHOWNORMAL);
    PumpMessages(); // activated, and the setting loaded: there is no settings file, so it stays
    // Set after the activation has been pumped.
    context.anecdotesShown = 40;
    Command("N4");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, L"Хохмодар");
    EXPECT_EQ(errors[0].text, L"RichEdit line insertion error.");
    // The interrupted command leaves the view filled to its limit, and no update is left open.
    EXPECT_EQ(form->View().Length(), ReportView::kMaxLength);
    EXPECT_EQ(form->View().UpdateDepth(), 0);
    ExpectControlShowsModel(*form);

    context.dataFiles = FileLookup(FixtureFolder("data"));
    // A later command runs normally and reports no further error.
    Click(form->Button1->Handle());
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_NE(form->View().Text().find(Narrow("День проверки окон")), std::string::npos);
}

TEST_F(Win32MainWindow, TheHiddenExportCountsOnItsButton)
{
    TempFolder data;
    context.dataFiles = FileLookup(data.Path());
    context.statementFile = scratch.Path() / "anec.sql";
    // A data file of two keys with no section header, in the data folder.
    WriteFile(data.Path() / "anecs2.dat", "0=" + Narrow("Первый") + "\r\n1=" + Narrow("Второй") + "\r\n");
    // CompleteStart makes the hidden button without showing the window.
    form->CompleteStart();
    SendMessageW(form->Button3, BM_CLICK, 0, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(ReadFile(context.statementFile).find("INSERT"), std::string::npos);
    // The button's caption counts as the export goes, ending at the last number.
    EXPECT_EQ(win32::WindowText(form->Button3), L"15693"); // the last of the 15,694 numbers
    EXPECT_FALSE(IsWindowVisible(form->Button3));
}
