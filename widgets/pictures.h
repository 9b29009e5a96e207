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
extern const char* const kApplicationIcon;

// A missing picture gives a null image: the window then shows an empty area in its place.
QImage LoadPicture(const char* resource);

// The menu's image list: twelve 16 x 16 images, each coloured one followed by its greyed copy. A
// missing image gives a null icon.
std::vector<QIcon> MenuImages();
inline constexpr int kMenuImageCount = 12;

} // namespace hohmodar
