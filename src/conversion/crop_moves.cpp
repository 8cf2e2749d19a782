/*
 * Keeps a crop rectangle in step with what happens to the picture around it. Drags and zooms work
 * out a wanted position and pass it through MovedCrop, which pulls it back inside the picture.
 * Turns and flips are only remapped, so a crop that was inside stays inside. No state is kept: the
 * caller hands in crop and picture size each time.
 */
#include "conversion/crop_moves.h"

#include <algorithm>
#include <cstdint>

#include "pipeline/layout.h"
#include "pipeline/modes.h"

namespace greyport {

PixelRect WholePicture(int width, int height) { return {0, 0, width, height}; }

// Counter-clockwise, pixel (x, y) goes to (y, W - 1 - x); clockwise to
// (H - 1 - y, x). A crop's far edge becomes the near one.
PixelRect CropAfterEdit(const PixelRect& c, PictureEdit edit, int width, int height) {
    // In a picture 100 wide, a counter-clockwise turn takes {10, 20, 30, 40} to {20, 60, 40, 30}:
    // 60 is 100 - (10 + 30).
    switch (edit) {
    case PictureEdit::TurnCounterClockwise: return {c.y, width - (c.x + c.width), c.height, c.width};
    case PictureEdit::TurnClockwise: return {height - (c.y + c.height), c.x, c.height, c.width};
    case PictureEdit::FlipHorizontal: return {width - (c.x + c.width), c.y, c.width, c.height};
    case PictureEdit::FlipVertical: return {c.x, height - (c.y + c.height), c.width, c.height};
    case PictureEdit::Invert: return c;
    }
    return c;
}

PixelRect MovedCrop(const PixelRect& c, int dx, int dy, int width, int height) {
    // In 64 bits: a drag far past the picture cannot wrap.
    const auto within = [](std::int64_t at, int size, int extent) {
        // The crop must fit the picture, as std::clamp needs its upper bound, extent - size, to be
        // 0 or more.
        return static_cast<int>(std::clamp<std::int64_t>(at, 0, extent - size));
    };
    return {within(std::int64_t{c.x} + dx, c.width, width), within(std::int64_t{c.y} + dy, c.height, height),
            c.width, c.height};
}

PixelRect DraggedCrop(const PixelRect& c, StretchMode stretch, int dx, int dy, int width, int height) {
    const PixelRect shown = RowOf(stretch).shown(c.width, c.height);
    const Rect placed = LayoutRect(stretch, shown.width, shown.height);
    // An empty placement would make the divisions below divide by zero.
    if (placed.empty()) return c;
    const auto across = [](int moved, int picture, int screen) {
        return static_cast<int>(std::int64_t{moved} * picture / screen);
    };
    // Negated because the picture follows the hand: with 480 pixels shown across 240, a drag of 3
    // to the right lowers x by 6.
    return MovedCrop(c, -across(dx, shown.width, placed.width()), -across(dy, shown.height, placed.height()), width,
                     height);
}

namespace {

// One extent zoomed by the steps, kept within 1..extent.
int zoomedSize(int size, int steps, int extent) {
    std::int64_t s = size;
    for (; steps > 0 && s > 1; --steps) s = s * 4 / 5;
    // Adding 3 rounds up, so that a size of 1 grows to 8 / 4 = 2; plain 5 / 4 would stay at 1.
    for (; steps < 0 && s < extent; ++steps) s = (s * 5 + 3) / 4;
    return static_cast<int>(std::clamp<std::int64_t>(s, 1, extent));
}

// The start of a zoomed extent with the same centre, rounded down.
int centred(int start, int size, int zoomed) {
    return static_cast<int>((2 * std::int64_t{start} + size - zoomed) / 2);
}

}  // namespace

PixelRect ZoomedCrop(const PixelRect& c, int steps, int width, int height) {
    const int w = zoomedSize(c.width, steps, width), h = zoomedSize(c.height, steps, height);
    // A move by 0, 0 only clamps: a crop at the left edge zoomed out from 10 to 13 would start at
    // -1 and is put back at 0.
    return MovedCrop({centred(c.x, c.width, w), centred(c.y, c.height, h), w, h}, 0, 0, width, height);
}

std::optional<PixelRect> CropOrNone(const PixelRect& crop, int width, int height) {
    if (crop == WholePicture(width, height)) return std::nullopt;
    return crop;
}

std::optional<PixelRect> WheelZoomedCrop(const std::optional<PixelRect>& crop, int steps, int width, int height) {
    return CropOrNone(ZoomedCrop(crop.value_or(WholePicture(width, height)), steps, width, height), width, height);
}

}  // namespace greyport
