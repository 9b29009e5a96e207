#include "core/narrow_text.h"

#include <atomic>

#include "build_settings.h"

// The code page; the conversions themselves are the system's (narrow_text_<system>.cpp).
namespace hohmodar {
namespace {

std::atomic<unsigned> gCodePage{build::kAnsiCodePage};

} // namespace

void SelectCodePage(unsigned codePage)
{
    gCodePage.store(codePage);
}

unsigned SelectedCodePage()
{
    return gCodePage.load();
}

std::string NarrowToUtf8(std::string_view narrow, unsigned codePage)
{
    return NarrowToEncoded(narrow, "UTF-8", codePage);
}

} // namespace hohmodar
