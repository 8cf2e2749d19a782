#include "pipeline/layout.h"

#include <cstdint>

#include "pipeline/resample_area.h"
#include "platform/canvas.h"

namespace greyport {

namespace {

// Products such as 120 * H are formed in 64 bits so that a picture of
// millions of rows cannot wrap them; every division truncates toward zero.
using Wide = std::int64_t;

// k is half the scaled height (full width) or half the scaled width (full
// height); the fit tests keep it within 60 and 120 respectively.
Rect centredRow(Wide k) { return {0, static_cast<int>(60 - k), 240, static_cast<int>(60 + k)}; }
Rect centredColumn(Wide k) { return {static_cast<int>(120 - k), 0, static_cast<int>(120 + k), 120}; }

}  // namespace

Rect LayoutRect(StretchMode mode, int width, int height) {
    const Wide W = width, H = height;
    if (W == 0 || H == 0) return {};
    switch (mode) {
        case StretchMode::None: {
            const int x = static_cast<int>((240 - W) / 2), y = static_cast<int>((120 - H) / 2);
            return {x, y, x + width, y + height};
        }
        case StretchMode::Aspect45: {
            const Wide w = (5 * W) / 4;
            const int x = static_cast<int>((240 - w) / 2), y = static_cast<int>((120 - H) / 2);
            return {x, y, static_cast<int>(x + w), y + height};
        }
        case StretchMode::Fit:
            return 2 * H < W ? centredRow((120 * H) / W) : centredColumn((60 * W) / H);
        case StretchMode::Fit45:
            return 8 * H < 5 * W ? centredRow((96 * H) / W) : centredColumn((75 * W) / H);
        case StretchMode::Full:
            return {0, 0, 240, 120};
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
