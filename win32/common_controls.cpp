#include "win32/common_controls.h"

#include <windows.h>
#include <commctrl.h>

namespace hohmodar::win32 {

bool LoadCommonControls()
{
    static const bool loaded = [] {
        // The manifest's activation context makes this version 6, as a link to the library would.
        const HMODULE library = LoadLibraryW(L"comctl32.dll");
        if (library == nullptr)
            return false;
        using Initialise = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto initialise =
            reinterpret_cast<Initialise>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES | ICC_DATE_CLASSES};
        return initialise != nullptr && initialise(&classes) != FALSE;
    }();
    return loaded;
}

} // namespace hohmodar::win32
