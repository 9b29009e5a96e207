/*
 * Computes rectangles for drawing pictures, keeping windows on screen and laying out aligned child
 * components. Picture placement decides whether to scale, scales by integer ratios through
 * ScaledSide, then optionally centres. Window placement clamps each axis on its own with
 * PlaceAlong. Child layout walks the form's components once per alignment, sharing running top and
 * bottom edges, so earlier alignments shrink the space later ones get.
 */
#include "forms/placement.h"

#include <algorithm>
#include <cstdint>

namespace hohmodar::forms {
namespace {

// The product is taken in 64 bits so that a large side times a large numerator cannot overflow int
// before the division truncates.
int ScaledSide(int side, int numerator, int denominator)
{
    return static_cast<int>(static_cast<std::int64_t>(side) * numerator / denominator);
}

int PlaceAlong(int start, int length, int areaStart, int areaLength)
{
    // Max is applied after min, so when length exceeds the area the start wins: start 900, length
    // 200 in 0..1024 gives latest 824 and result 824; length 1200 gives latest -176, clamped up to
    // 0.
    const int latest = areaStart + areaLength - length; // where the far edge meets the area's
    return std::max(areaStart, std::min(start, latest));
}

} // namespace

Rect PlacePicture(int w, int h, int cw, int ch, PictureOptions options)
{
    if (w <= 0 || h <= 0)
        return {};
    int width = w;
    int height = h;
    // Proportional scaling only shrinks a picture that overflows the area; stretch always scales,
    // with or without proportion.
    const bool scaled = options.stretch || (options.proportional && (w > cw || h > ch));
    if (scaled) {
        if (options.proportional) {
            // Fits the longer side first, then refits by the other if that overflows: 400x200 in
            // 100x100 gives width 100, height 100*200/400 = 50.
            if (w > h) {
                width = cw;
                height = ScaledSide(cw, h, w);
                if (height > ch) {
                    height = ch;
                    width = ScaledSide(ch, w, h);
                }
            } else {
                height = ch;
                width = ScaledSide(ch, w, h);
                if (width > cw) {
                    width = cw;
                    height = ScaledSide(cw, h, w);
                }
            }
        } else {
            width = cw;
            height = ch;
        }
    }
    Rect rect{0, 0, width, height};
    if (options.center) {
        // Continuing the 100x50 example in 100x100, centring gives left 0 and top 25.
        rect.left = (cw - width) / 2;
        rect.top = (ch - height) / 2;
    }
    return rect;
}

Rect PlaceInside(const Rect& frame, const Rect& available)
{
    return {PlaceAlong(frame.left, frame.width, available.left, available.width),
            PlaceAlong(frame.top, frame.height, available.top, available.height), frame.width, frame.height};
}

Rect InnerArea(const Component& component, int width, int height)
{
    // Only a framed panel has the one-pixel bevel; every other kind keeps the full size, and
    // negative sizes are clamped to zero.
    const int bevel = component.kind == Kind::Panel && component.frame != Frame::None ? 1 : 0;
    return {bevel, bevel, std::max(0, width - 2 * bevel), std::max(0, height - 2 * bevel)};
}

std::vector<PlacedComponent> AlignChildren(const Form& form, const std::string& parent, const Rect& area)
{
    std::vector<PlacedComponent> placed;
    int top = area.top;
    int bottom = area.top + area.height;
    // Shared by all four passes; it captures top and bottom by reference, so each pass sees what
    // the earlier passes left.
    const auto children = [&](Align align, auto place) {
        for (const Component& c : form.components)
            if (c.parent == parent && c.align == align)
                placed.push_back({c.name, place(c.rect.value_or(Rect{}))});
    };
    children(Align::Top, [&](const Rect& designed) {
        // A top child never takes more than the remaining gap, so once space runs out later ones
        // get height zero.
        const int height = std::min(designed.height, bottom - top);
        const Rect rect{area.left, top, area.width, height};
        top += height;
        return rect;
    });
    children(Align::Bottom, [&](const Rect& designed) {
        const int height = std::min(designed.height, bottom - top);
        bottom -= height;
        return Rect{area.left, bottom, area.width, height};
    });
    // Each client-aligned child gets the same whole remainder, so several of them overlap.
    children(Align::Client, [&](const Rect&) { return Rect{area.left, top, area.width, bottom - top}; });
    children(Align::None, [](const Rect& designed) { return designed; });
    return placed;
}

} // namespace hohmodar::forms
