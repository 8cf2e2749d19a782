#include "pipeline/orient.h"

#include <algorithm>
#include <cstdint>

#include "pipeline/edits.h"

namespace greyport {

namespace {

void MirrorRows(Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* row = picture.ScanLine(y);
        std::reverse(row, row + picture.width());
    }
}

void FlipRows(Bitmap& picture) {
    for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture.ScanLine(top), picture.ScanLine(top) + picture.width(), picture.ScanLine(bottom));
}

}  // namespace

// Orientations 5 to 8 swap width and height. They all start with the
// quarter turn counter-clockwise, which is orientation 8 and transposes in
// blocks that stay in cache; reading the stored picture down its columns
// instead misses the cache at every pixel of a large one. The mirrors after
// it run along rows.
void Orient(Bitmap& picture, int orientation) {
    switch (orientation) {
    case 2: return MirrorRows(picture);
    case 3: MirrorRows(picture); return FlipRows(picture);
    case 4: return FlipRows(picture);
    case 5: Rotate(picture, nullptr); return FlipRows(picture);
    case 6: Rotate(picture, nullptr); MirrorRows(picture); return FlipRows(picture);
    case 7: Rotate(picture, nullptr); return MirrorRows(picture);
    case 8: return Rotate(picture, nullptr);
    default: return;
    }
}

}  // namespace greyport
