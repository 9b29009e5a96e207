/*
 * Selects the narrow code page: GetACP on Windows, otherwise the build's kAnsiCodePage.
 */
#include "app/CPFix.h"

#include "build_settings.h"
#include "core/narrow_text.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace hohmodar {

void FixCodePage()
{
#ifdef _WIN32
    SelectCodePage(GetACP());
#else
    SelectCodePage(build::kAnsiCodePage);
#endif
}

} // namespace hohmodar
