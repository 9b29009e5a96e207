/*
 * Hands the build's fixed ANSI code page to the narrow-text conversions.
 */
#include "core/CPFix.h"

#include "build_settings.h"
#include "core/narrow_text.h"

namespace hohmodar {

void FixCodePage()
{
    SelectCodePage(build::kAnsiCodePage);
}

} // namespace hohmodar
