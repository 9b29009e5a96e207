#pragma once
#include <QIcon>
#include <QImage>

#include <string_view>
#include <vector>

#include "forms/form.h"

namespace hohmodar {

// The icon of every window and of the desktop's task list: the theme icon's pictures, 16 to 256 pixels
// square, so that each place takes a drawn size rather than a scaled one.
QIcon ApplicationIcon();
inline constexpr int kApplicationIconSizes[] = {16, 32, 48, 64, 128, 256};

// A picture the build supplies, by the asset's file name that the window descriptions give; the
// program's resources hold the assets under ":/assets/". A missing picture gives a null image: the
// window then shows an empty area in its place.
QImage LoadPicture(std::string_view asset);

// A window's image list, one icon for each of its images (for the main menu, twelve 16 x 16 images,
// each coloured one followed by its greyed copy). A missing image gives a null icon.
std::vector<QIcon> MenuImages(const forms::ImageList& images);

} // namespace hohmodar
