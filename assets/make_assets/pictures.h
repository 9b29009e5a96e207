#pragma once
#include <QImage>

namespace hohmodar::assets {

// The sponsor's advertisement of the main window: its goods and its name in a gilt frame, 756 x 768.
QImage MainPicture();

// The sponsor's banner of the about window: its goods, a slogan and telephone numbers, 708 x 354.
QImage AboutPicture();

} // namespace hohmodar::assets
