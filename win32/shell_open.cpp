#include "win32/shell_open.h"

#include <shellapi.h>

#include "core/exceptions.h"
#include "core/narrow_text.h"
#include "forms/links.h"
#include "win32/text.h"

namespace hohmodar::win32 {

void ShellOpen(HWND owner, const std::string& url, int showCommand)
{
    // The shell's result is an error code only when it is 32 or less.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, L"open", FormText(url).c_str(), nullptr, nullptr, showCommand));
    if (result <= 32)
        throw Exception(Utf8ToNarrow(forms::LinkErrorMessage(url)));
}

void FollowLink(const ShellOpenFunction& shellOpen, HWND owner, forms::Handler handler)
{
    if (const forms::Link* link = forms::LinkOf(handler))
        shellOpen(owner, link->address, link->showCommand);
}

} // namespace hohmodar::win32
