#pragma once
// A window of one of our own classes, whose messages a C++ object handles.
#include <exception>
#include <string>

#include <windows.h>

namespace hohmodar::win32 {

class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return handle_; }

protected:
    // Creates the window of className (registered on first use with classStyle and the arrow cursor),
    // this object answering its messages from WM_NCCREATE to WM_NCDESTROY.
    void Create(const wchar_t* className, UINT classStyle, DWORD exStyle, DWORD style, const std::wstring& text,
                const RECT& rect, HWND parent);
    // What the window does with a message; DefWindowProc's answer where the class has none of its own.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // An error that left OnMessage, which the system's window procedures cannot carry: reported in the
    // error report's message box.
    virtual void OnError(const std::exception& error);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND handle_ = nullptr;
};

} // namespace hohmodar::win32
