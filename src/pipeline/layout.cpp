/*
 * Draws a picture, or a crop of it, into the layout bitmap. Both LayOut overloads take the same
 * path: clearAndShow checks the crop, whitens the target and picks the part shown, LayoutRect
 * places that part, a sampler draws it, and clipped trims the result to the target. They differ in
 * whose pixels they measure by: the bitmap's own, or those of the whole picture that a reduced
 * bitmap stands for.
 */
#include "pipeline/layout.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "pipeline/modes.h"
#include "pipeline/resample_area.h"
#include "platform/error.h"
#include "raster/canvas.h"

namespace greyport {

namespace {

// The crop, or the whole picture without one.
PixelRect croppedPart(const std::optional<PixelRect>& crop, int width, int height) {
    if (!crop) return {0, 0, width, height};
    if (!CropInside(*crop, width, height))
        throw Error("Crop " + std::to_string(crop->x) + "," + std::to_string(crop->y) + "," +
                    std::to_string(crop->width) + "," + std::to_string(crop->height) + " is not inside the picture (" +
                    std::to_string(width) + " x " + std::to_string(height) + " pixels)");
    return *crop;
}

// A picture of the part's pixels alone, so that the samplings read nothing
// beside it.
Bitmap copyOf(const Bitmap& picture, const PixelRect& part) {
    // Pixels are one byte each here, so part.x and part.width count bytes as well as pixels, and
    // the picture must be 8-bit too.
    Bitmap copy = Bitmap::ForOverwrite(part.width, part.height, PixelFormat::pf8bit, picture.palette());
    for (int y = 0; y < part.height; ++y)
        std::memcpy(copy.ScanLine(y), picture.ScanLine(part.y + y) + part.x, static_cast<std::size_t>(part.width));
    return copy;
}

// Refuses a crop not inside the picture, then clears layoutbitmap to white;
// the part of the picture the mode lays out, none when the picture has no
// pixels.
std::optional<PixelRect> clearAndShow(StretchMode mode, const std::optional<PixelRect>& crop, int width, int height,
                                      Bitmap& layoutbitmap) {
    const PixelRect part = croppedPart(crop, width, height);
    Canvas canvas(layoutbitmap);
    canvas.brush = {kWhite, BrushStyle::bsSolid};
    // Reaching a pixel past each edge keeps any outline off the bitmap, so that only the white
    // fill shows.
    canvas.Rectangle(-1, -1, layoutbitmap.width() + 1, layoutbitmap.height() + 1);
    // Tested after the clearing, so a picture without pixels still leaves a white layout.
    if (part.width == 0 || part.height == 0) return std::nullopt;
    PixelRect shown = RowOf(mode).shown(part.width, part.height);
    // The mode answers relative to the part: 10 across in a crop that starts at 100 is 110 in the
    // picture.
    shown.x += part.x;
    shown.y += part.y;
    return shown;
}

// An unscaled picture 300 wide, centred on 240, spans -30 to 270 and is trimmed to 0 to 240.
Rect clipped(const Rect& r, const Bitmap& target) {
    const Rect inside{std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, target.width()),
                      std::min(r.bottom, target.height())};
    return inside.empty() ? Rect{} : inside;
}

}  // namespace

Rect LayoutRect(StretchMode mode, int width, int height) {
    if (width == 0 || height == 0) return {};
    return RowOf(mode).place(width, height);
}

bool CropInside(const PixelRect& crop, int width, int height) {
    // Subtracting from the size, once crop.x is known not to be negative, cannot overflow as
    // crop.x + crop.width could. In a width of 100, a crop at 90 may be 10 wide but not 11.
    return crop.x >= 0 && crop.y >= 0 && crop.width >= 1 && crop.height >= 1 && crop.width <= width - crop.x &&
           crop.height <= height - crop.y;
}

Rect LayOut(StretchMode mode, const Bitmap& sourcebitmap, Bitmap& layoutbitmap, const Sampling& sampling,
            const std::optional<PixelRect>& crop) {
    const std::optional<PixelRect> shown = clearAndShow(mode, crop, sourcebitmap.width(), sourcebitmap.height(), layoutbitmap);
    if (!shown) return {};
    const Rect r = LayoutRect(mode, shown->width, shown->height);
    const auto draw = RowOf(sampling.resample).draw;
    // The copy is made only when something is left out; it lives until the draw returns.
    if (*shown == PixelRect{0, 0, sourcebitmap.width(), sourcebitmap.height()})
        draw(r, sourcebitmap, layoutbitmap, sampling.linearLight);
    else
        draw(r, copyOf(sourcebitmap, *shown), layoutbitmap, sampling.linearLight);
    return clipped(r, layoutbitmap);
}

Rect LayOut(StretchMode mode, const Bitmap& sourcebitmap, const Reduction& reduction, Bitmap& layoutbitmap,
            const Sampling& sampling, const std::optional<PixelRect>& crop) {
    if (reduction.factor == 1) return LayOut(mode, sourcebitmap, layoutbitmap, sampling, crop);
    // Refused before clearAndShow, so the layout bitmap is left as it was.
    if (sampling.resample != Resample::Area) throw std::logic_error("a reduced picture is laid out by area only");
    const std::optional<PixelRect> shown = clearAndShow(mode, crop, reduction.width, reduction.height, layoutbitmap);
    if (!shown) return {};
    const Rect r = LayoutRect(mode, shown->width, shown->height);
    // The part shown stays in whole-picture pixels, and the reduction goes along to relate them to
    // the bitmap's.
    AreaDraw(r, sourcebitmap, reduction, *shown, layoutbitmap, sampling.linearLight);
    return clipped(r, layoutbitmap);
}

}  // namespace greyport
