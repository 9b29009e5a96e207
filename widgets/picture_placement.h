#pragma once

namespace hohmodar {

struct PictureRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureRect&) const = default;
};

struct PictureOptions {
    bool center = false;
    bool proportional = false;
    bool stretch = false;
};

// Where a picture of pictureWidth x pictureHeight is drawn in an area of areaWidth x areaHeight, with
// the picture control's integer arithmetic: a proportional scaling truncates, and centring divides the
// leftover by two towards zero (so a picture larger than the area gets a negative offset). A picture
// without pixels is drawn nowhere.
PictureRect PlacePicture(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight, PictureOptions options);

} // namespace hohmodar
