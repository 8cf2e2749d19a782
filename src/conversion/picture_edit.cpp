/*
 * Maps each edit to the operation on the pixels and to the matching change of the reduction; the
 * two switches must agree, or the reduction would describe a picture turned or flipped
 * differently.
 */
#include "conversion/picture_edit.h"

#include "pipeline/edits.h"
#include "pipeline/reduction.h"

namespace greyport {

void ApplyEdit(PictureEdit edit, Bitmap& picture, const ProgressFn& progress) {
    switch (edit) {
    case PictureEdit::Invert: return Invert(picture);
    // Only the quarter turns are handed progress; the other edits report none.
    case PictureEdit::TurnCounterClockwise: return Rotate(picture, progress, Turn::CounterClockwise);
    case PictureEdit::TurnClockwise: return Rotate(picture, progress, Turn::Clockwise);
    case PictureEdit::FlipHorizontal: return FlipHorizontal(picture);
    case PictureEdit::FlipVertical: return FlipVertical(picture);
    }
}

Reduction ReductionAfter(PictureEdit edit, const Reduction& reduction, int reducedWidth, int reducedHeight) {
    const int w = reducedWidth, h = reducedHeight;
    switch (edit) {
    case PictureEdit::Invert: return reduction;
    case PictureEdit::TurnCounterClockwise: return Turned(reduction, Turn::CounterClockwise, w, h);
    case PictureEdit::TurnClockwise: return Turned(reduction, Turn::Clockwise, w, h);
    case PictureEdit::FlipHorizontal: return FlippedHorizontally(reduction, w);
    case PictureEdit::FlipVertical: return FlippedVertically(reduction, h);
    }
    // Reached only by a value outside the enumerators, since each case returns; the reduction then
    // comes back unchanged.
    return reduction;
}

}  // namespace greyport
