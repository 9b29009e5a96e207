/*
 * Converts between the descriptions' UTF-8, the data's narrow text and the UTF-16 that the W
 * functions take; narrow text always passes through UTF-8 on the way.
 */
#include "win32/text.h"

#include <windows.h>

#include "core/narrow_text.h"
#include "core/windows_support.h"

namespace hohmodar::win32 {

std::wstring FormText(std::string_view utf8)
{
    return WideFromUtf8(utf8);
}

std::wstring NarrowText(std::string_view narrow)
{
    return WideFromUtf8(NarrowToUtf8(narrow));
}

std::string NarrowFromWide(std::wstring_view wide)
{
    return Utf8ToNarrow(Utf8FromWide(wide));
}

std::wstring WindowText(HWND handle)
{
    // The extra place holds the terminating null that GetWindowTextW writes; the resize then keeps
    // only the characters it copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace hohmodar::win32
