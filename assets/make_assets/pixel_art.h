#pragma once
#include <QImage>
#include <vector>

namespace hohmodar::assets {

// A button glyph, 32 x 16: the normal image and its greyed copy, on olive (128, 128, 0), which the button
// takes as transparent; only the sixteen colours of a 4-bit palette occur.
QImage EventsGlyph();
QImage AnecdotesGlyph();

// The twelve menu images, 16 x 16 with alpha: a coloured image, then its greyed copy, for a walking figure,
// a calendar page, a door, a question mark, a play arrow and a globe.
std::vector<QImage> MenuImages();

// The program's icon, 16 x 16 with alpha: a small yellow cup in the sixteen colours.
QImage IconImage();

} // namespace hohmodar::assets
