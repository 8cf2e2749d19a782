/*
 * Draws on a bitmap by matching colours to palette indices first and then writing only indices.
 * Rectangle makes its fill and horizontal edges with fillSpan and its vertical edges with plot,
 * and LineTo goes pixel by pixel through plot; those two helpers do the clipping. Draw is
 * StretchDraw at the source's own size, and StretchDraw clips its rectangle once before its loops.
 */
#include "raster/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace greyport {

void Canvas::plot(int x, int y, int index) {
    // setPixel does not check its coordinates, so this test is what keeps a point outside the
    // target from being written.
    if (x < 0 || y < 0 || x >= target_.width() || y >= target_.height()) return;
    target_.setPixel(x, y, index);
}

void Canvas::fillSpan(int y, int x1, int x2, int index) {
    if (y < 0 || y >= target_.height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, target_.width());
    if (x1 >= x2) return;
    std::uint8_t* row = target_.ScanLine(y);
    if (target_.pixelFormat() == PixelFormat::pf8bit) {
        std::memset(row + x1, index, static_cast<std::size_t>(x2 - x1));
        return;
    }
    // One bit a pixel: single pixels up to a byte boundary, whole bytes between.
    for (; x1 < x2 && (x1 & 7); ++x1) target_.setPixel(x1, y, index);
    for (; x2 > x1 && (x2 & 7); --x2) target_.setPixel(x2 - 1, y, index);
    // Both ends now lie on byte boundaries, or the span is used up and the count is 0. For columns
    // 3 up to 21, pixels 3 to 7 and 16 to 20 were set singly, which leaves byte 1 for this call.
    std::memset(row + x1 / 8, index ? 0xFF : 0x00, static_cast<std::size_t>(x2 - x1) / 8);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x1 == x2 || y1 == y2) return;
    if (brush.style == BrushStyle::bsSolid) {
        const int fill = target_.matchColour(brush.colour);
        // One pixel is left out on each side for the outline; a rectangle 2 pixels wide gives
        // empty spans, which fillSpan ignores.
        for (int y = y1 + 1; y < y2 - 1; ++y) fillSpan(y, x1 + 1, x2 - 1, fill);
    }
    const int outline = target_.matchColour(pen.colour);
    fillSpan(y1, x1, x2, outline);
    fillSpan(y2 - 1, x1, x2, outline);
    for (int y = y1; y < y2; ++y) {
        plot(x1, y, outline);
        plot(x2 - 1, y, outline);
    }
}

void Canvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void Canvas::LineTo(int x, int y) {
    // Bresenham from the current point; the end point itself is not drawn.
    const int index = target_.matchColour(pen.colour);
    const int dx = std::abs(x - penX_), sx = penX_ < x ? 1 : -1;
    // dy is kept zero or negative, so one error term serves both directions; a step may move x, y
    // or both. From (0, 0) to (3, 1) the points drawn are (0, 0), (1, 0) and (2, 1).
    const int dy = -std::abs(y - penY_), sy = penY_ < y ? 1 : -1;
    int err = dx + dy;
    int cx = penX_, cy = penY_;
    while (cx != x || cy != y) {
        plot(cx, cy, index);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
    MoveTo(x, y);
}

void Canvas::Draw(int x, int y, const Bitmap& source) {
    StretchDraw({x, y, x + source.width(), y + source.height()}, source);
}

namespace {

// Source position sampled by each destination position in [first, last).
std::vector<int> sampleMap(int first, int last, int origin, int span, int sourceSize) {
    std::vector<int> map(static_cast<std::size_t>(std::max(last - first, 0)));
    for (int d = first; d < last; ++d) {
        // Doubling keeps the half-pixel centre in whole numbers, and 64 bits keep the product from
        // overflowing. Four source columns shrunk to two give 1 and 3; two enlarged to four give
        // 0, 0, 1, 1. Inside the rectangle the result stays below sourceSize.
        const std::int64_t num = (2 * static_cast<std::int64_t>(d - origin) + 1) * sourceSize;
        map[static_cast<std::size_t>(d - first)] = static_cast<int>(num / (2 * static_cast<std::int64_t>(span)));
    }
    return map;
}

}  // namespace

void Canvas::StretchDraw(const Rect& r, const Bitmap& source) {
    if (r.empty() || source.width() == 0 || source.height() == 0) return;
    const int x1 = std::max(r.left, 0), x2 = std::min(r.right, target_.width());
    const int y1 = std::max(r.top, 0), y2 = std::min(r.bottom, target_.height());
    if (x1 >= x2 || y1 >= y2) return;

    // Source index -> target index, by colour. An index past the source's
    // palette reads as black.
    std::array<std::uint8_t, 256> translate;
    for (std::size_t i = 0; i < translate.size(); ++i)
        translate[i] = target_.matchColour(source.colourOf(static_cast<int>(i)));

    // The maps start at the clipped edge but measure from r.left and r.top, so cutting off part of
    // the rectangle does not shift the picture.
    const std::vector<int> columns = sampleMap(x1, x2, r.left, r.width(), source.width());
    const std::vector<int> rows = sampleMap(y1, y2, r.top, r.height(), source.height());
    const bool fast = source.pixelFormat() == PixelFormat::pf8bit && target_.pixelFormat() == PixelFormat::pf8bit;
    for (int y = y1; y < y2; ++y) {
        const int sy = rows[static_cast<std::size_t>(y - y1)];
        if (fast) {
            const std::uint8_t* src = source.ScanLine(sy);
            std::uint8_t* dst = target_.ScanLine(y) + x1;
            for (std::size_t i = 0; i < columns.size(); ++i) dst[i] = translate[src[columns[i]]];
            continue;
        }
        for (int x = x1; x < x2; ++x)
            target_.setPixel(x, y, translate[static_cast<std::size_t>(source.pixel(columns[static_cast<std::size_t>(x - x1)], sy))]);
    }
}

}  // namespace greyport
