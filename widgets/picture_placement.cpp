/*
 * Computes where a picture lands in an area: at natural size, stretched, or fitted proportionally,
 * and then optionally centred, all with integer truncation.
 */
#include "widgets/picture_placement.h"

#include <cstdint>

namespace hohmodar {
namespace {

int ScaledSide(int side, int numerator, int denominator)
{
    // The product is formed in 64 bits, so a large side times a large numerator does not overflow
    // int before the division.
    return static_cast<int>(static_cast<std::int64_t>(side) * numerator / denominator);
}

} // namespace

PictureRect PlacePicture(int w, int h, int cw, int ch, PictureOptions options)
{
    if (w <= 0 || h <= 0)
        return {};
    int width = w;
    int height = h;
    // Proportional alone scales only a picture larger than the area; stretch scales it always.
    const bool scaled = options.stretch || (options.proportional && (w > cw || h > ch));
    if (scaled) {
        if (options.proportional) {
            // The longer side fills the area first: 200x100 in 150x150 gives width 150 and height
            // 150*100/200 = 75.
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
    PictureRect rect{0, 0, width, height};
    if (options.center) {
        rect.left = (cw - width) / 2;
        rect.top = (ch - height) / 2;
    }
    return rect;
}

} // namespace hohmodar
