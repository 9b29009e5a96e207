#pragma once
// The program's pictures, built into the executable as resources named by their asset file names,
// decoded by the system's imaging component (WIC) into 32-bit bitmaps with premultiplied alpha.
#include <string>

#include <windows.h>

#include "forms/form.h"
#include "win32/handles.h"

namespace hohmodar::win32 {

struct Picture {
    GdiObject<HBITMAP> bitmap;
    int width = 0;
    int height = 0;
    bool opaque = true;
    explicit operator bool() const { return static_cast<bool>(bitmap); }
};

// The asset of that file name; an empty picture where the executable has none or it cannot be decoded,
// as a window shows an empty picture control rather than failing to open. COM must have begun.

Picture LoadPicture(const std::string& assetName);

// Cell number cell of a glyph whose numGlyphs cells lie side by side, its bottom left pixel's colour
// made transparent throughout, as a speed button draws it; empty for a cell the glyph has not.
Picture GlyphCell(const Picture& glyph, int numGlyphs, int cell);

// Draws the picture into where, scaled smoothly, blending a picture that has transparent parts.
void DrawPicture(HDC dc, const Picture& picture, const RECT& where);

} // namespace hohmodar::win32
