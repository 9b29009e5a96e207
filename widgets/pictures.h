#pragma once
#include <QIcon>
#include <QImage>

#include <vector>

namespace hohmodar {

// The pictures the build supplies, by their place in the program's resources.
extern const char* const kMainPicture;
extern const char* const kAboutPicture;
extern const char* const kEventsGlyph;
extern const char* const kAnecdotesGlyph;

// The icon of every window and of the desktop's task list: the theme icon's pictures, 16 to 256 pixels
// square, so that each place takes a drawn size rather than a scaled one.
QIcon ApplicationIcon();
inline constexpr int kApplicationIconSizes[] = {16, 32, 48, 64, 128, 256};

// A missing picture gives a null image: the window then shows an empty area in its place.
QImage LoadPicture(const char* resource);

// The menu's image list: twelve 16 x 16 images, each coloured one followed by its greyed copy. A
// missing image gives a null icon.
std::vector<QIcon> MenuImages();
inline constexpr int kMenuImageCount = 12;

} // namespace hohmodar
