/*
 * Opens a web address. On Windows ShellExecuteW does it, owned by the owner's top-level window;
 * elsewhere QDesktopServices does it and ignores the show command.
 */
#include "about/shell_open.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace hohmodar {

void ShellOpen(QWidget* owner, const QString& url, int showCommand)
{
#ifdef _WIN32
    // A null owner gives the shell no parent window.
    HWND window = owner != nullptr ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    ShellExecuteW(window, L"open", reinterpret_cast<const wchar_t*>(url.utf16()), L"", L"", showCommand);
#else
    (void)owner;
    (void)showCommand;
    QDesktopServices::openUrl(QUrl(url));
#endif
}

} // namespace hohmodar
