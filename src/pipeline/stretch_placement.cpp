#include "pipeline/stretch_placement.h"

#include "raster/screen_geometry.h"

namespace greyport {

namespace {

using Wide = std::int64_t;

constexpr Wide kHalfWidth = kScreenWidth / 2;
constexpr Wide kHalfHeight = kScreenHeight / 2;
// "To fit 4:5" counts widths at 5/4: at full width half the scaled height is
// (96 * H) div W, at full height half the scaled width is (75 * W) div H.
constexpr Wide kHalfWidth45 = kHalfWidth * 4 / 5;
constexpr Wide kHalfHeight45 = kHalfHeight * 5 / 4;
static_assert(kHalfWidth * 4 % 5 == 0 && kHalfHeight * 5 % 4 == 0, "the 4:5 factors divide the screen's halves exactly");

// k is half the scaled height (full width) or half the scaled width (full
// height); the fit tests keep it within kHalfHeight and kHalfWidth.
Rect centredRow(Wide k) {
    return {0, static_cast<int>(kHalfHeight - k), kScreenWidth, static_cast<int>(kHalfHeight + k)};
}
Rect centredColumn(Wide k) {
    return {static_cast<int>(kHalfWidth - k), 0, static_cast<int>(kHalfWidth + k), kScreenHeight};
}

}  // namespace

Rect PlaceUnscaled(Wide W, Wide H) {
    const int x = static_cast<int>((kScreenWidth - W) / 2), y = static_cast<int>((kScreenHeight - H) / 2);
    return {x, y, static_cast<int>(x + W), static_cast<int>(y + H)};
}

Rect PlaceAspect45(Wide W, Wide H) {
    const Wide w = (5 * W) / 4;
    const int x = static_cast<int>((kScreenWidth - w) / 2), y = static_cast<int>((kScreenHeight - H) / 2);
    return {x, y, static_cast<int>(x + w), static_cast<int>(y + H)};
}

Rect PlaceFit(Wide W, Wide H) {
    return 2 * H < W ? centredRow((kHalfWidth * H) / W) : centredColumn((kHalfHeight * W) / H);
}

Rect PlaceFit45(Wide W, Wide H) {
    return 8 * H < 5 * W ? centredRow((kHalfWidth45 * H) / W) : centredColumn((kHalfHeight45 * W) / H);
}

Rect PlaceFull(Wide, Wide) { return {0, 0, kScreenWidth, kScreenHeight}; }

PixelRect ShowWhole(Wide W, Wide H) { return {0, 0, static_cast<int>(W), static_cast<int>(H)}; }

// 8:5 is 240 x 120 with widths counted at 4/5. Wider than 8:5, the part is
// (8 H) / 5 wide, rounded; otherwise (5 W) / 8 high, rounded. Either is at
// least 1 and at most the picture's own extent.
PixelRect ShowFillPart(Wide W, Wide H) {
    if (8 * H < 5 * W) {
        const Wide w = (8 * H + 2) / 5;
        return {static_cast<int>((W - w) / 2), 0, static_cast<int>(w), static_cast<int>(H)};
    }
    const Wide h = (5 * W + 4) / 8;
    return {0, static_cast<int>((H - h) / 2), static_cast<int>(W), static_cast<int>(h)};
}

}  // namespace greyport
