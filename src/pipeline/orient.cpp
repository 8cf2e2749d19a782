#include "pipeline/orient.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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

// Orientations 5 to 8 swap width and height: each pixel (x, y) of the
// upright picture comes from the stored picture's (sx, sy) as these give.
template <class Source>
void Transpose(Bitmap& picture, Source source) {
    const int width = picture.height(), height = picture.width();
    Bitmap upright = Bitmap::ForOverwrite(width, height, picture.pixelFormat(), picture.palette());
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = upright.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const auto [sx, sy] = source(x, y);
            row[x] = picture.ScanLine(sy)[sx];
        }
    }
    picture = std::move(upright);
}

}  // namespace

void Orient(Bitmap& picture, int orientation) {
    const int w = picture.width(), h = picture.height();
    switch (orientation) {
    case 2: return MirrorRows(picture);
    case 3: MirrorRows(picture); return FlipRows(picture);
    case 4: return FlipRows(picture);
    case 5: return Transpose(picture, [](int x, int y) { return std::pair{y, x}; });
    case 6: return Transpose(picture, [h](int x, int y) { return std::pair{y, h - 1 - x}; });
    case 7: return Transpose(picture, [w, h](int x, int y) { return std::pair{w - 1 - y, h - 1 - x}; });
    case 8: return Transpose(picture, [w](int x, int y) { return std::pair{w - 1 - y, x}; });
    default: return;
    }
}

}  // namespace greyport
