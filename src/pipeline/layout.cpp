#include "pipeline/layout.h"

#include "pipeline/modes.h"
#include "raster/canvas.h"

namespace greyport {

Rect LayoutRect(StretchMode mode, int width, int height) {
    if (width == 0 || height == 0) return {};
    return RowOf(mode).place(width, height);
}

void LayOut(StretchMode mode, const Bitmap& sourcebitmap, Bitmap& layoutbitmap, const Sampling& sampling) {
    Canvas canvas(layoutbitmap);
    canvas.brush = {kWhite, BrushStyle::bsSolid};
    canvas.Rectangle(-1, -1, layoutbitmap.width() + 1, layoutbitmap.height() + 1);
    const Rect r = LayoutRect(mode, sourcebitmap.width(), sourcebitmap.height());
    RowOf(sampling.resample).draw(r, sourcebitmap, layoutbitmap, sampling.linearLight);
}

}  // namespace greyport
