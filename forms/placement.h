#pragma once
// Where things go on the screen: the rules both front ends place pictures, components and windows by.
#include <string>
#include <vector>

#include "forms/form.h"

namespace hohmodar::forms {

// Where a picture of pictureWidth x pictureHeight is drawn in an area of areaWidth x areaHeight, with
// the picture control's integer arithmetic: a proportional scaling truncates, and centring divides the
// leftover by two towards zero (so a picture larger than the area gets a negative offset). A picture
// without pixels is drawn nowhere. autoSize plays no part: it sizes the control, not the drawing.
Rect PlacePicture(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight, PictureOptions options);

// Where a window whose frame stands at frame goes on a screen whose usable area is available: where it
// stands when it fits, else moved the least that brings it inside; a frame larger than the area keeps its
// top left corner inside, so the title bar can be reached. The size stays.
Rect PlaceInside(const Rect& frame, const Rect& available);

// The space inside a component's frame that its children align in: a panel's bevel takes one pixel on
// each side.
Rect InnerArea(const Component& component, int width, int height);

struct PlacedComponent {
    std::string name;
    Rect rect;
};

// The children of parent laid out in an area of its client: those aligned to the top take their
// height from the top in the order described, those aligned to the bottom likewise from the bottom,
// those aligned to the client fill what is left, and the others keep their designed rectangles.
std::vector<PlacedComponent> AlignChildren(const Form& form, const std::string& parent, const Rect& area);

} // namespace hohmodar::forms
