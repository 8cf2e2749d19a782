#pragma once

#include "raster/bitmap.h"
#include "raster/palette.h"
#include "raster/rect.h"

namespace greyport {

enum class BrushStyle { bsSolid, bsClear };

struct Pen {
    Colour colour = kBlack;
};

struct Brush {
    Colour colour = kWhite;
    BrushStyle style = BrushStyle::bsSolid;
};

// Drawing on a bitmap. The canvas keeps its pen, brush and current point
// between calls, as a drawing surface does. Every colour drawn is matched to
// the nearest entry of the target's palette, and everything is clipped to the
// target.
class Canvas {
public:
    explicit Canvas(Bitmap& target) : target_(target) {}

    Pen pen;
    Brush brush;

    // Outline in the pen colour on columns x1 and x2 - 1 and rows y1 and
    // y2 - 1; the inside filled with the brush unless its style is clear.
    void Rectangle(int x1, int y1, int x2, int y2);

    void MoveTo(int x, int y);
    // A one-pixel line up to, not including, (x, y), which becomes the current point.
    void LineTo(int x, int y);

    // The source unscaled with its top left at (x, y).
    void Draw(int x, int y, const Bitmap& source);

    // The whole source scaled into r by nearest neighbour. Destination column
    // x takes source column ((2 * (x - left) + 1) * source width) div
    // (2 * (right - left)), rows likewise, so each destination pixel samples
    // the middle of the source area it covers. Clipping follows the mapping;
    // an empty rectangle draws nothing.
    void StretchDraw(const Rect& r, const Bitmap& source);

private:
    void fillSpan(int y, int x1, int x2, int index);
    void plot(int x, int y, int index);

    Bitmap& target_;
    int penX_ = 0;
    int penY_ = 0;
};

}  // namespace greyport
