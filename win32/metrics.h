#pragma once
// The descriptions' pixels are pixels at 96 per inch; the window, aware of the system's resolution
// through its manifest, scales them to it, as the forms' own toolkit scaled forms.
#include <map>
#include <string>
#include <tuple>

#include <windows.h>

#include "forms/form.h"
#include "win32/handles.h"

namespace hohmodar::win32 {

class Scale {
public:
    explicit Scale(int dpi) : dpi_(dpi) {}
    // The resolution of the screen the windows open on.
    static Scale OfScreen();

    int operator()(int designed) const { return MulDiv(designed, dpi_, 96); }
    RECT Of(const forms::Rect& designed) const;
    int Dpi() const { return dpi_; }

private:
    int dpi_;
};

// The fonts of the descriptions, each made once and kept while the windows live.
class Fonts {
public:
    explicit Fonts(Scale scale) : scale_(scale) {}
    HFONT Get(const forms::Font& font);

private:
    Scale scale_;
    std::map<std::tuple<std::string, int, bool, bool>, GdiObject<HFONT>> fonts_;
};

inline COLORREF ToColorRef(TColor colour)
{
    return static_cast<COLORREF>(colour & 0x00FFFFFF);
}

} // namespace hohmodar::win32
