/*
 * Helpers for the window tests: a global environment sets the code page and a COM apartment around
 * all tests, a context puts recorders in place of the shell and the error box, and free functions
 * drive windows and read them back. WhenDialog and LookForDialog share one DialogHand: WhenDialog
 * resets it and starts a thread timer whose callback finds the dialog by caption, runs the action
 * and records whether the dialog came. The timer fires only while some loop dispatches messages,
 * such as a modal dialog's own loop or PumpMessages.
 */
#include "window_support.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <fstream>
#include <sstream>

#include "core/CPFix.h"
#include "core/report_view.h"
#include "core/narrow_text.h"
#include "win32/handles.h"
#include "win32/modal_dialog.h"
#include "win32/text.h"

namespace hohmodar::test {
namespace {

class WindowEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The code page is fixed before the apartment is made, and the apartment lasts until
        // TearDown after the last test.
        FixCodePage();
        com_ = new win32::ComApartment;
    }
    void TearDown() override { delete com_; }

private:
    win32::ComApartment* com_ = nullptr;
};

// Registering during static initialisation puts the environment in place before any test runs;
// gtest takes ownership of the object.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WindowEnvironment);

struct DialogHand {
    std::wstring caption;
    std::function<void(HWND)> act;
    int ticks = 0;
    bool came = false;
};

DialogHand& Hand()
{
    // One hand at a time: a second WhenDialog before the first dialog came replaces the caption
    // and action that the running timer looks for.
    static DialogHand hand;
    return hand;
}

void CALLBACK LookForDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    DialogHand& hand = Hand();
    const HWND dialog = win32::RunningDialog(hand.caption);
    // At the 20 ms period that WhenDialog sets, 250 ticks give up after about five seconds of
    // dispatched timer messages, leaving came false.
    if (dialog == nullptr && ++hand.ticks < 250)
        return;
    KillTimer(nullptr, timer);
    hand.came = dialog != nullptr;
    if (dialog != nullptr)
        hand.act(dialog);
}

} // namespace

win32::ProgramContext TestContext(const std::filesystem::path& dataFolder, const std::filesystem::path& scratch,
                                  std::vector<ShellCall>* shellCalls, std::vector<ReportedError>* errors)
{
    win32::ProgramContext context;
    context.dataFiles = FileLookup(dataFolder);
    context.settingsFile = scratch / "hohmodar.ini";
    context.statementFile = scratch / "sql" / "anec.sql";
    context.clock = std::make_unique<FixedClock>(LocalDateTime{Date{2024, 3, 15}, 12, 0, 0, 0});
    context.regionalSettings = RussianRegionalSettings();
    // The lambdas keep the caller's pointers, so the vectors must outlive the context and every
    // window that uses it.
    context.shellOpen = [shellCalls](HWND owner, const std::string& url, int showCommand) {
        shellCalls->push_back({owner, url, showCommand});
    };
    context.presentError = [errors](HWND, const std::wstring& caption, const std::wstring& text) {
        errors->push_back({caption, text});
    };
    return context;
}

std::filesystem::path FixtureFolder(const std::string& name)
{
    return std::filesystem::path(HOHMODAR_FIXTURES_DIR) / "app" / name;
}

void Click(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    const LPARAM middle = MAKELPARAM(client.right / 2, client.bottom / 2);
    // The move comes first, as the system sends one before a press; the coordinates are client
    // ones, so a 200 by 100 client area is clicked at 100, 50.
    SendMessageW(window, WM_MOUSEMOVE, 0, middle);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(window, WM_LBUTTONUP, 0, middle);
}

void WhenDialog(const std::wstring& caption, std::function<void(HWND)> act)
{
    // The assignment also resets ticks to 0 and came to false.
    Hand() = {caption, std::move(act)};
    SetTimer(nullptr, 0, 20, &LookForDialog);
}

bool DialogCame()
{
    return Hand().came;
}

void PumpMessages()
{
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring RichEditText(HWND edit)
{
    // Room for twice the report's longest text plus a terminating NUL; cb below counts bytes, not
    // characters.
    std::wstring text(ReportView::kMaxLength * 2 + 1, L'\0');
    GETTEXTEX request{};
    request.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    request.flags = GT_DEFAULT;
    request.codepage = 1200; // UTF-16, whatever the window's own code page
    const LRESULT length = SendMessageW(edit, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                        reinterpret_cast<LPARAM>(text.data()));
    // The message answers the number of characters copied, so resizing drops the unused tail of
    // the buffer.
    text.resize(static_cast<std::size_t>(length));
    return text;
}

CharacterFormat RichEditFormatAt(HWND edit, LONG position)
{
    // Selecting the one character at position changes the control's selection, and the selection
    // stays that way after the call.
    SendMessageW(edit, EM_SETSEL, position, position + 1);
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    SendMessageW(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return {format.crTextColor, (format.dwEffects & CFE_BOLD) != 0};
}

RECT PlaceInParent(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // A RECT is two POINTs, top-left and bottom-right, so both corners map from screen coordinates
    // to the parent's client coordinates.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string Narrow(const char* utf8)
{
    return Utf8ToNarrow(utf8);
}

std::wstring Wide(const char* utf8)
{
    return win32::FormText(utf8);
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace hohmodar::test
