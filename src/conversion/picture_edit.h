#pragma once

#include "raster/bitmap.h"
#include "vocabulary/progress.h"
#include "vocabulary/reduction_squares.h"

namespace greyport {

// The edits a user makes to the picture itself, each undone by another
// (InverseOf), so that undoing keeps no copy of the picture.
enum class PictureEdit { Invert, TurnCounterClockwise, TurnClockwise, FlipHorizontal, FlipVertical };

// Invert and the flips undo themselves; a quarter turn is undone by one the
// other way.
constexpr PictureEdit InverseOf(PictureEdit edit) {
    switch (edit) {
    case PictureEdit::TurnCounterClockwise: return PictureEdit::TurnClockwise;
    case PictureEdit::TurnClockwise: return PictureEdit::TurnCounterClockwise;
    default: return edit;
    }
}

// Makes the edit on an 8-bit picture, refused as the edits of edits.h are.
void ApplyEdit(PictureEdit edit, Bitmap& picture, const ProgressFn& progress = {});

// How a picture decoded at the reduction stands for the whole one once the
// edit is made on it (reducedWidth x reducedHeight its size before).
Reduction ReductionAfter(PictureEdit edit, const Reduction& reduction, int reducedWidth, int reducedHeight);

}  // namespace greyport
