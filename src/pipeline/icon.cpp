#include "pipeline/icon.h"

namespace greyport {

void DrawIcon(Canvas& ico, const Bitmap& screen) {
    ico.pen.colour = kBlack;
    ico.brush = {kWhite, BrushStyle::bsSolid};
    ico.Rectangle(-1, -1, 41, 33);
    ico.StretchDraw({0, 6, 40, 26}, screen);
    ico.brush.style = BrushStyle::bsClear;
    ico.Rectangle(0, 6, 40, 26);
    ico.MoveTo(13, 6);
    ico.LineTo(19, 0);
    ico.LineTo(20, 0);
    ico.LineTo(26, 6);
}

}  // namespace greyport
