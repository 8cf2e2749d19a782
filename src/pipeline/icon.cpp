#include "pipeline/icon.h"

#include "raster/screen_geometry.h"

namespace greyport {

namespace {

// The screen's miniature, one sixth of it each way, below the hook.
constexpr Rect kMiniature{0, 6, kIconWidth, 26};

}  // namespace

void DrawIcon(Canvas& ico, const Bitmap& screen) {
    ico.pen.colour = kBlack;
    ico.brush = {kWhite, BrushStyle::bsSolid};
    ico.Rectangle(-1, -1, kIconWidth + 1, kIconHeight + 1);
    ico.StretchDraw(kMiniature, screen);
    ico.brush.style = BrushStyle::bsClear;
    ico.Rectangle(kMiniature.left, kMiniature.top, kMiniature.right, kMiniature.bottom);
    ico.MoveTo(13, 6);
    ico.LineTo(19, 0);
    ico.LineTo(20, 0);
    ico.LineTo(26, 6);
}

}  // namespace greyport
