#include "conversion/picture_edit.h"

namespace greyport {

void ApplyEdit(PictureEdit edit, Bitmap& picture, const ProgressFn& progress) {
    switch (edit) {
    case PictureEdit::Invert: return Invert(picture);
    case PictureEdit::TurnCounterClockwise: return Rotate(picture, progress, Turn::CounterClockwise);
    case PictureEdit::TurnClockwise: return Rotate(picture, progress, Turn::Clockwise);
    case PictureEdit::FlipHorizontal: return FlipHorizontal(picture);
    case PictureEdit::FlipVertical: return FlipVertical(picture);
    }
}

}  // namespace greyport
