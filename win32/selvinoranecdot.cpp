#include "win32/selvinoranecdot.h"

#include <string>

#include "anecdotes/anecdotes_setting.h"
#include "anecdotes/random_anecdotes.h"
#include "anecdotes/sql_export.h"
#include "core/random.h"
#include "events/day_report.h"
#include "forms/main_form.h"
#include "forms/placement.h"
#include "win32/day_chooser_dialog.h"
#include "win32/program_context.h"
#include "win32/rekl.h"
#include "win32/setting_dialog.h"
#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

const forms::Form& Description()
{
    return forms::MainForm();
}

constexpr UINT kFirstCommand = 100;
constexpr UINT_PTR kCompleteStart = 1; // the timer that completes the window after its first paint
constexpr UINT kButton3Command = 99;

// Each menu item's command: its place in the description, counted over all menus.
struct MenuCommand {
    UINT command;
    const forms::MenuItem* item;
};

const std::vector<MenuCommand>& MenuCommands()
{
    static const std::vector<MenuCommand> commands = [] {
        std::vector<MenuCommand> numbered;
        UINT command = kFirstCommand;
        for (const forms::Menu& menu : Description().menus)
            for (const forms::MenuItem& item : menu.items)
                numbered.push_back({command++, &item});
        return numbered;
    }();
    return commands;
}

// A menu caption exactly as written: an "&" in it stays a character and never marks an accelerator.
std::wstring PlainMenuCaption(const std::string& caption)
{
    std::wstring plain;
    for (const wchar_t c : FormText(caption)) {
        plain += c;
        if (c == L'&')
            plain += L'&';
    }
    return plain;
}

} // namespace

TForm1::TForm1(ProgramContext& context)
    : context_(context), scale_(Scale::OfScreen()), fonts_(scale_)
{
    const forms::Form& form = Description();
    createMenus();
    // The client area is measured below the menu bar.
    RECT frame{0, 0, scale_(form.clientWidth), scale_(form.clientHeight)};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, TRUE, 0);
    Create(L"TForm1", CS_HREDRAW | CS_VREDRAW, WS_EX_CONTROLPARENT, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
           FormText(form.caption),
           RECT{form.left.value_or(0), form.top.value_or(0), form.left.value_or(0) + frame.right - frame.left,
                form.top.value_or(0) + frame.bottom - frame.top},
           nullptr);
    SetMenu(Handle(), MainMenu1);
    createPanels();
    createButtons();
    layOut();
}

TForm1::~TForm1()
{
    // The view's control and the components go before the window that holds them.
    view_.SetObserver(nullptr);
    mem.reset();
    components_.clear();
    hints_.reset();
}

void TForm1::Show(int showCommand)
{
    // The designed place, unless a small screen or a large scale factor would leave part of the window,
    // its buttons perhaps, outside the screen.
    RECT frame{};
    GetWindowRect(Handle(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const forms::Rect placed =
        forms::PlaceInside({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top},
                           {work.left, work.top, work.right - work.left, work.bottom - work.top});
    SetWindowPos(Handle(), nullptr, placed.left, placed.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(Handle(), showCommand);
    RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    // The tool tips' library takes longer to load than the window takes to appear, and no tip shows
    // before the mouse has rested for half a second: they come just after the first paint.
    SetTimer(Handle(), kCompleteStart, 50, nullptr);
}

void TForm1::CompleteStart()
{
    if (hints_)
        return;
    hints_ = std::make_unique<Hints>(Handle());
    for (const auto& [component, hint] : hinted_)
        hints_->Add(component, hint);
    createExportButton();
}

UINT TForm1::CommandOf(std::string_view itemName)
{
    for (const MenuCommand& command : MenuCommands())
        if (command.item->name == itemName)
            return command.command;
    Description().Item(itemName); // throws: the description has no such item
    return 0;
}

void TForm1::Run(forms::Handler handler)
{
    static constexpr auto kHandlers = forms::MainFormHandlers<TForm1>();
    for (const auto& entry : kHandlers)
        if (entry.handler == handler) {
            RunGuarded(context_.presentError, Handle(), [this, &entry] { (this->*entry.method)(); });
            return;
        }
}

void TForm1::createPanels()
{
    const forms::Form& form = Description();
    const auto panel = [this, &form](const char* name) {
        auto made = std::make_unique<Panel>(form.Get(name), Handle(), RECT{});
        Panel* raw = made.get();
        components_.push_back(std::move(made));
        return raw;
    };
    // Panel2 takes what the bar along the bottom leaves.
    Panel2 = panel("Panel2");
    Panel1 = panel("Panel1");

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const forms::Component& image = form.Get("Image1");
    auto picture = std::make_unique<PictureControl>(image, Panel2->Handle(), RECT{}, face, LoadPicture(image.picture));
    picture->OnClick = [this, handler = image.onClick] { Run(handler); };
    Image1 = picture.get();
    hinted_.emplace_back(Image1->Handle(), image.hint);
    components_.push_back(std::move(picture));
    // The view's control comes with the first command that writes the view, over the picture.
    // A control that cannot be made is reported, and the view goes on without it: the observer is also
    // called from a batch's end while an error leaves a command.
    view_.SetObserver([this](ReportView::Change change) {
        RunGuarded(context_.presentError, Handle(), [this, change] { viewControl().OnModelChange(change); });
    });
}

ReportViewControl& TForm1::viewControl()
{
    if (!mem) {
        mem = std::make_unique<ReportViewControl>(view_, Description().Get("mem"), Panel2->Handle(), RECT{},
                                                  Image1->Handle());
        layOut();
    }
    return *mem;
}

void TForm1::createButtons()
{
    const forms::Form& form = Description();
    const forms::Component& label = form.Get("Label1");
    auto link = std::make_unique<Label>(label, Panel1->Handle(), scale_.Of(*label.rect), fonts_,
                                        GetSysColor(COLOR_BTNFACE));
    link->OnClick = [this, handler = label.onClick] { Run(handler); };
    link->OnMouseEnter = [this, handler = label.onMouseEnter] { Run(handler); };
    link->OnMouseLeave = [this, handler = label.onMouseLeave] { Run(handler); };
    Label1 = link.get();
    hinted_.emplace_back(Label1->Handle(), label.hint);
    components_.push_back(std::move(link));

    for (auto [member, name] : {std::pair{&Button1, "Button1"}, std::pair{&Button2, "Button2"}}) {
        const forms::Component& described = form.Get(name);
        auto button = std::make_unique<SpeedButton>(described, Panel1->Handle(), scale_.Of(*described.rect), fonts_,
                                                    scale_, LoadPicture(described.picture));
        button->OnClick = [this, handler = described.onClick] { Run(handler); };
        *member = button.get();
        hinted_.emplace_back(button->Handle(), described.hint);
        components_.push_back(std::move(button));
    }
}

// A standard button, the window's only one: under Wine the first loads the common controls.
void TForm1::createExportButton()
{
    const forms::Component& hidden = Description().Get("Button3");
    const RECT rect = scale_.Of(*hidden.rect);
    Button3 = CreateWindowExW(0, L"BUTTON", FormText(hidden.caption).c_str(),
                              WS_CHILD | BS_PUSHBUTTON | (hidden.visible ? WS_VISIBLE : 0), rect.left, rect.top,
                              rect.right - rect.left, rect.bottom - rect.top, Panel1->Handle(),
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButton3Command)), GetModuleHandleW(nullptr),
                              nullptr);
    SendMessageW(Button3, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(*Description().font)), FALSE);
}

void TForm1::createMenus()
{
    const forms::Form& form = Description();
    MainMenu1 = CreateMenu();
    const std::vector<MenuCommand>& commands = MenuCommands();
    auto command = commands.begin();
    for (const forms::Menu& described : form.menus) {
        const HMENU menu = CreatePopupMenu();
        for (const forms::MenuItem& item : described.items) {
            const UINT id = (command++)->command;
            if (item.separator) {
                AppendMenuW(menu, MF_SEPARATOR, id, nullptr);
                continue;
            }
            AppendMenuW(menu, MF_STRING, id, PlainMenuCaption(item.caption).c_str());
        }
        AppendMenuW(MainMenu1, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), PlainMenuCaption(described.caption).c_str());
    }
}

// The images are seen first in an open menu, and made then.
void TForm1::loadMenuImages()
{
    if (!ImageList1.empty())
        return;
    for (const std::string& file : Description().images.files)
        ImageList1.push_back(LoadPicture(file));
    for (const MenuCommand& command : MenuCommands()) {
        const int image = command.item->image;
        if (image < 0 || static_cast<std::size_t>(image) >= ImageList1.size())
            continue;
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_BITMAP;
        info.hbmpItem = ImageList1[static_cast<std::size_t>(image)].bitmap.Get();
        SetMenuItemInfoW(MainMenu1, command.command, FALSE, &info);
    }
}

void TForm1::layOut()
{
    const forms::Form& form = Description();
    RECT client{};
    GetClientRect(Handle(), &client);
    // Laid out in designed pixels, then scaled.
    const auto designed = [this](LONG pixels) { return MulDiv(pixels, 96, scale_.Dpi()); };
    const forms::Rect area{0, 0, designed(client.right), designed(client.bottom)};
    const auto place = [this](HWND window, const forms::Rect& rect) {
        const RECT scaled = scale_.Of(rect);
        SetWindowPos(window, nullptr, scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (const forms::PlacedComponent& placed : forms::AlignChildren(form, form.name, area)) {
        Panel* panel = placed.name == "Panel1" ? Panel1 : Panel2;
        place(panel->Handle(), placed.rect);
        if (panel != Panel2)
            continue;
        const forms::Rect inner = forms::InnerArea(form.Get("Panel2"), placed.rect.width, placed.rect.height);
        for (const forms::PlacedComponent& child : forms::AlignChildren(form, "Panel2", inner))
            if (child.name == "Image1")
                place(Image1->Handle(), child.rect);
            else if (child.name == "mem" && mem)
                place(mem->Handle(), child.rect);
    }
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam != kCompleteStart)
            break;
        KillTimer(Handle(), kCompleteStart);
        if (Panel1 != nullptr)
            CompleteStart();
        return 0;
    case WM_INITMENUPOPUP:
        loadMenuImages();
        break;
    case WM_SIZE:
        if (Panel1 != nullptr && Image1 != nullptr)
            layOut();
        return 0;
    case WM_ACTIVATE:
        // The system activates the window again whenever a modal window of ours closes or the user comes
        // back from another program; only the first activation loads the setting.
        if (LOWORD(wParam) != WA_INACTIVE && !settingLoaded_)
            Run(Description().onActivate);
        break;
    case WM_COMMAND: {
        const UINT id = LOWORD(wParam);
        if (id == kButton3Command && lParam != 0) {
            Run(Description().Get("Button3").onClick);
            return 0;
        }
        for (const MenuCommand& command : MenuCommands())
            if (command.command == id && lParam == 0) {
                Run(command.item->onClick);
                return 0;
            }
        break;
    }
    case WM_CLOSE:
        // A window closed before it was ever activated would otherwise write 1 over the stored value.
        LoadSettingOnce();
        Run(Description().onClose);
        hints_.reset(); // the system would take the tips before the window's WM_DESTROY
        DestroyWindow(Handle());
        return 0;
    case WM_DESTROY:
        // The components go while their windows still stand; the view's content stays.
        Panel1 = Panel2 = nullptr;
        Label1 = nullptr;
        Button1 = Button2 = nullptr;
        Image1 = nullptr;
        view_.SetObserver(nullptr);
        mem.reset();
        components_.clear();
        if (hints_)
            hints_->Abandon(); // the system has destroyed the tips already
        hints_.reset();
        if (OnDestroyed)
            OnDestroyed();
        return 0;
    default:
        break;
    }
    return Window::OnMessage(message, wParam, lParam);
}

void TForm1::OnError(const std::exception& error)
{
    ReportError(context_.presentError, Handle(), error);
}

void TForm1::Button1Click()
{
    ShowDayReport(view_, context_.dataFiles, *context_.clock, context_.regionalSettings);
}

// Without the focus the window is never activated: the setting is then loaded, and the generator
// seeded, by the first command that needs either, before a value can be entered.
void TForm1::LoadSettingOnce()
{
    if (!settingLoaded_)
        FormActivate();
}

void TForm1::Button2Click()
{
    LoadSettingOnce();
    ShowRandomAnecdotes(view_, context_.dataFiles, context_.anecdotesShown, context_.random);
}

void TForm1::Button3Click()
{
    ExportSql(view_, context_.dataFiles, context_.statementFile,
              [this](int number) { SetWindowTextW(Button3, std::to_wstring(number).c_str()); });
}

void TForm1::Image1Click()
{
    FollowLink(context_.shellOpen, Handle(), forms::Handler::Image1Click);
}

void TForm1::Label1Click()
{
    FollowLink(context_.shellOpen, Handle(), forms::Handler::Label1Click);
}

void TForm1::N10Click()
{
    FollowLink(context_.shellOpen, Handle(), forms::Handler::N10Click);
}

void TForm1::Label1MouseEnter()
{
    Label1->SetTextColour(forms::kLabelHoverColour);
}

void TForm1::Label1MouseLeave()
{
    Label1->SetTextColour(forms::kLabelLeftColour);
}

void TForm1::FormActivate()
{
    settingLoaded_ = true;
    context_.anecdotesShown = LoadAnecdotesShown(context_.settingsFile, context_.anecdotesShown);
    context_.random.Seed(PerformanceCounterSeed());
}

void TForm1::N9Click()
{
    LoadSettingOnce();
    const std::wstring answer = AskAnecdotesShown(Handle(), std::to_wstring(context_.anecdotesShown));
    context_.anecdotesShown = AnecdotesShownFromAnswer(NarrowFromWide(answer));
}

void TForm1::FormClose()
{
    SaveAnecdotesShown(context_.settingsFile, context_.anecdotesShown);
}

void TForm1::N2Click()
{
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TForm1::N4Click()
{
    Button2->OnClick();
}

void TForm1::N5Click()
{
    Button1->OnClick();
}

// The chooser opens on today by the program's clock, and the chosen day's report is evaluated by it.
void TForm1::N11Click()
{
    if (const auto day = AskDay(Handle(), context_.clock->Now().date))
        ShowDayReportOn(view_, context_.dataFiles, *day, *context_.clock, context_.regionalSettings);
}

void TForm1::N7Click()
{
    TForm2 form2(context_.shellOpen, context_.presentError);
    form2.Run(Handle());
}

} // namespace hohmodar::win32
