/*
 * Turns the descriptions' 96-per-inch pixels into screen pixels and makes the fonts the
 * descriptions name. Fonts::Get keeps each font it makes in a cache, keyed by family, height, bold
 * and underline.
 */
#include "win32/metrics.h"

#include "win32/text.h"

namespace hohmodar::win32 {

Scale Scale::OfScreen()
{
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    // Falls back to 96 per inch, a scale of one, when the device reports no positive resolution.
    return Scale(dpi > 0 ? dpi : 96);
}

RECT Scale::Of(const forms::Rect& designed) const
{
    const int left = (*this)(designed.left);
    const int top = (*this)(designed.top);
    // The right edge is the scaled left plus the scaled width, so the size matches a separately
    // scaled width. At 144 per inch, left 1 and width 1 give 2 and 2, so right is 4.
    return {left, top, left + (*this)(designed.width), top + (*this)(designed.height)};
}

HFONT Fonts::Get(const forms::Font& font)
{
    const auto key = std::make_tuple(font.family, font.pixelHeight, font.bold, font.underline);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        // A negative height is the character height without the internal leading, as designed.
        LOGFONTW description{};
        description.lfHeight = -scale_(font.pixelHeight);
        description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
        description.lfUnderline = font.underline ? TRUE : FALSE;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfQuality = DEFAULT_QUALITY;
        const std::wstring family = FormText(font.family);
        lstrcpynW(description.lfFaceName, family.c_str(), LF_FACESIZE);
        // The map owns the font for the life of the Fonts object, and callers only borrow the
        // handle. A failed creation is cached too, and returned as null on later calls.
        found = fonts_.emplace(key, GdiObject<HFONT>(CreateFontIndirectW(&description))).first;
    }
    return found->second.Get();
}

} // namespace hohmodar::win32
