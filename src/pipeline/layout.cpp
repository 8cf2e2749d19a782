#include "pipeline/layout.h"

#include <cstdint>

#include "pipeline/resample_area.h"
#include "raster/canvas.h"
#include "raster/screen_geometry.h"

namespace greyport {

namespace {

// Products such as kHalfWidth * H are formed in 64 bits so that a picture of
// millions of rows cannot wrap them; every division truncates toward zero.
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

Rect LayoutRect(StretchMode mode, int width, int height) {
    const Wide W = width, H = height;
    if (W == 0 || H == 0) return {};
    switch (mode) {
        case StretchMode::None: {
            const int x = static_cast<int>((kScreenWidth - W) / 2), y = static_cast<int>((kScreenHeight - H) / 2);
            return {x, y, x + width, y + height};
        }
        case StretchMode::Aspect45: {
            const Wide w = (5 * W) / 4;
            const int x = static_cast<int>((kScreenWidth - w) / 2), y = static_cast<int>((kScreenHeight - H) / 2);
            return {x, y, static_cast<int>(x + w), y + height};
        }
        case StretchMode::Fit:
            return 2 * H < W ? centredRow((kHalfWidth * H) / W) : centredColumn((kHalfHeight * W) / H);
        case StretchMode::Fit45:
            return 8 * H < 5 * W ? centredRow((kHalfWidth45 * H) / W) : centredColumn((kHalfHeight45 * W) / H);
        case StretchMode::Full:
            return {0, 0, kScreenWidth, kScreenHeight};
    }
    return {};
}

void LayOut(StretchMode mode, const Bitmap& sourcebitmap, Bitmap& layoutbitmap, const Sampling& sampling) {
    Canvas canvas(layoutbitmap);
    canvas.brush = {kWhite, BrushStyle::bsSolid};
    canvas.Rectangle(-1, -1, layoutbitmap.width() + 1, layoutbitmap.height() + 1);
    const Rect r = LayoutRect(mode, sourcebitmap.width(), sourcebitmap.height());
    if (sampling.resample == Resample::Area)
        AreaDraw(r, sourcebitmap, layoutbitmap, sampling.linearLight);
    else if (mode == StretchMode::None)
        canvas.Draw(r.left, r.top, sourcebitmap);
    else
        canvas.StretchDraw(r, sourcebitmap);
}

}  // namespace greyport
