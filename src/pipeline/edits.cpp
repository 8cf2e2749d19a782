#include "pipeline/edits.h"

#include <algorithm>
#include <cstdint>

namespace greyport {

void Invert(Bitmap& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* row = picture.ScanLine(y);
        for (int x = 0; x < picture.width(); ++x) row[x] = static_cast<std::uint8_t>(255 - row[x]);
    }
}

namespace {

// Rows and columns per tile of the transpose: a 64 x 64 block of the source
// and of the target both stay in the first-level cache.
constexpr int kTile = 64;

// Reports "00%" to "90%" after source rows, each text once as it changes.
class RotateProgress {
public:
    RotateProgress(const ProgressFn& report, int rows) : report_(report), rows_(rows) {}

    void rowsDone(int first, int last) {
        for (int r = first; r < last; ++r) {
            const int tenth = static_cast<int>(10 * static_cast<std::int64_t>(r) / rows_);
            if (tenth == shown_) continue;
            shown_ = tenth;
            if (report_) report_(std::to_string(tenth) + "0%");
        }
    }

private:
    const ProgressFn& report_;
    int rows_;
    int shown_ = -1;
};

void transposeTile(const std::uint8_t* src, std::size_t srcStride, std::uint8_t* dstBottom, std::size_t dstStride,
                   int r0, int r1, int i0, int i1) {
    // Source (r, i) goes to target row W - 1 - i, column r; dstBottom is row W - 1.
    for (int i = i0; i < i1; ++i) {
        std::uint8_t* dst = dstBottom - dstStride * static_cast<std::size_t>(i) + r0;
        const std::uint8_t* col = src + srcStride * static_cast<std::size_t>(r0) + i;
        for (int r = r0; r < r1; ++r, col += srcStride) *dst++ = *col;
    }
}

}  // namespace

void Rotate(Bitmap& picture, const ProgressFn& progress) {
    const int W = picture.width(), H = picture.height();
    Bitmap turned = Bitmap::ForOverwrite(H, W, PixelFormat::pf8bit, picture.palette());
    RotateProgress report(progress, H);
    if (W > 0 && H > 0) {
        const std::uint8_t* src = picture.ScanLine(0);
        std::uint8_t* dstBottom = turned.ScanLine(W - 1);
        for (int r0 = 0; r0 < H; r0 += kTile) {
            const int r1 = std::min(r0 + kTile, H);
            for (int i0 = 0; i0 < W; i0 += kTile)
                transposeTile(src, picture.stride(), dstBottom, turned.stride(), r0, r1, i0, std::min(i0 + kTile, W));
            report.rowsDone(r0, r1);
        }
    } else {
        report.rowsDone(0, H);
    }
    picture = std::move(turned);
    if (progress) progress("Rotate");
}

}  // namespace greyport
