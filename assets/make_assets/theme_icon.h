#pragma once
#include <QImage>
#include <array>

namespace hohmodar::assets {

// The sizes at which a desktop's icon theme gets the application icon.
inline constexpr std::array kThemeIconSizes{16, 32, 48, 64, 128, 256};

// The application icon for an icon theme, square, with alpha: the yellow cup of icon.ico, drawn for the size
// asked for (pixel by pixel at 16 and 32, painted above that, with more detail the larger it is).
QImage ThemeIcon(int size);

} // namespace hohmodar::assets
