/*
 * Ties each Window object to its system window. Create registers the class once and passes the
 * object as the creation parameter. Procedure stores the object in the window's user data at
 * WM_NCCREATE and hands each message to its OnMessage until WM_NCDESTROY. An exception that leaves
 * OnMessage goes to OnError, and the message gets the default answer, since the exception cannot
 * cross the system's window procedure.
 */
#include "win32/window.h"

#include <set>
#include <stdexcept>

#include "win32/error_report.h"
#include "win32/text.h"

namespace hohmodar::win32 {
namespace {

void RegisterOnce(const wchar_t* className, UINT classStyle, WNDPROC procedure)
{
    static std::set<std::wstring> registered;
    // A name that is already registered returns here, so the class style and procedure of its
    // first registration hold for every later window of that class.
    if (!registered.insert(className).second)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
    windowClass.lpszClassName = className;
    if (RegisterClassExW(&windowClass) == 0)
        throw std::runtime_error("the window class " + NarrowFromWide(className) + " cannot be registered");
}

} // namespace

Window::~Window()
{
    if (handle_ != nullptr) {
        // Detaching the object first sends the destroy messages to DefWindowProc, because by the
        // time this destructor runs the derived object is already gone.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void Window::Create(const wchar_t* className, UINT classStyle, DWORD exStyle, DWORD style, const std::wstring& text,
                    const RECT& rect, HWND parent)
{
    RegisterOnce(className, classStyle, &Window::Procedure);
    CreateWindowExW(exStyle, className, text.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, nullptr, GetModuleHandleW(nullptr), this);
    if (handle_ == nullptr)
        throw std::runtime_error("the window " + NarrowFromWide(className) + " cannot be created");
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void Window::OnError(const std::exception& error)
{
    ReportError(ShowErrorBox, GetAncestor(handle_, GA_ROOT), error);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Messages that arrive before WM_NCCREATE, or after the object was detached, find no object
    // here and get the default answer.
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    try {
        // This is the last message the window gets. The object still answers it, but it is
        // detached first and its handle is cleared afterwards, so its destructor does not destroy
        // the window a second time.
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            const LRESULT result = self->OnMessage(message, wParam, lParam);
            self->handle_ = nullptr;
            return result;
        }
        return self->OnMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        self->OnError(error);
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace hohmodar::win32
