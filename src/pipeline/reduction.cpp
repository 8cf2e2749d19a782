#include "pipeline/reduction.h"

#include <utility>

#include "pipeline/layout.h"
#include "pipeline/modes.h"

namespace greyport {

namespace {

// The origin along an axis of the whole extent once the axis runs the other
// way: the squares' far end becomes their start.
int mirrored(int origin, int factor, int reduced, int whole) { return whole - (origin + factor * reduced); }

}  // namespace

Reduction Turned(const Reduction& r, Turn turn, int reducedWidth, int reducedHeight) {
    // Counter-clockwise the new columns run down the old rows and the new
    // rows back along the old columns; clockwise the other way round.
    if (turn == Turn::CounterClockwise)
        return {r.factor, r.height, r.width, r.originY, mirrored(r.originX, r.factor, reducedWidth, r.width)};
    return {r.factor, r.height, r.width, mirrored(r.originY, r.factor, reducedHeight, r.height), r.originX};
}

Reduction FlippedHorizontally(const Reduction& r, int reducedWidth) {
    Reduction flipped = r;
    flipped.originX = mirrored(r.originX, r.factor, reducedWidth, r.width);
    return flipped;
}

Reduction FlippedVertically(const Reduction& r, int reducedHeight) {
    Reduction flipped = r;
    flipped.originY = mirrored(r.originY, r.factor, reducedHeight, r.height);
    return flipped;
}

// The same steps as Orient's.
Reduction Oriented(const Reduction& r, int orientation, int reducedWidth, int reducedHeight) {
    const int w = reducedWidth, h = reducedHeight;
    switch (orientation) {
    case 2: return FlippedHorizontally(r, w);
    case 3: return FlippedVertically(FlippedHorizontally(r, w), h);
    case 4: return FlippedVertically(r, h);
    case 5: return FlippedVertically(Turned(r, Turn::CounterClockwise, w, h), w);
    case 6: return Turned(r, Turn::Clockwise, w, h);
    case 7: return FlippedHorizontally(Turned(r, Turn::CounterClockwise, w, h), h);
    case 8: return Turned(r, Turn::CounterClockwise, w, h);
    default: return r;
    }
}

int LayoutReduction(StretchMode stretch, const std::optional<PixelRect>& crop, int width, int height) {
    const PixelRect part = crop.value_or(PixelRect{0, 0, width, height});
    if (!CropInside(part, width, height)) return 1;
    const PixelRect shown = RowOf(stretch).shown(part.width, part.height);
    const Rect r = LayoutRect(stretch, shown.width, shown.height);
    for (const int factor : {8, 4, 2})
        if (shown.width >= factor * r.width() && shown.height >= factor * r.height()) return factor;
    return 1;
}

}  // namespace greyport
