#include "conversion/reduced_edits.h"

namespace greyport {

std::vector<PictureEdit> ReducedEdits::sequence() const {
    std::vector<PictureEdit> edits;
    if (invert) edits.push_back(PictureEdit::Invert);
    edits.insert(edits.end(), static_cast<std::size_t>(quarterTurns), PictureEdit::TurnCounterClockwise);
    if (flip == Flip::Horizontal) edits.push_back(PictureEdit::FlipHorizontal);
    if (flip == Flip::Vertical) edits.push_back(PictureEdit::FlipVertical);
    return edits;
}

// The turns and flips so far as k counter-clockwise turns, then a
// horizontal flip H when mirrored. A turn made after a flip goes the other
// way before it (R H = H R^-1), and a vertical flip is a horizontal one
// after a half turn (V = H R^2), so every edit keeps that form. Invert
// changes greys alone and is independent of where pixels go.
ReducedEdits ReduceEdits(std::span<const PictureEdit> edits) {
    bool invert = false, mirrored = false;
    int turns = 0;
    for (const PictureEdit edit : edits) {
        switch (edit) {
        case PictureEdit::Invert: invert = !invert; break;
        case PictureEdit::TurnCounterClockwise: turns += mirrored ? -1 : 1; break;
        case PictureEdit::TurnClockwise: turns += mirrored ? 1 : -1; break;
        case PictureEdit::FlipHorizontal: mirrored = !mirrored; break;
        case PictureEdit::FlipVertical:
            mirrored = !mirrored;
            turns += 2;
            break;
        }
        turns = (turns + 4) % 4;
    }
    if (!mirrored) return {invert, turns, ReducedEdits::Flip::None};
    // H R^k = V R^(k-2)
    if (turns >= 2) return {invert, turns - 2, ReducedEdits::Flip::Vertical};
    return {invert, turns, ReducedEdits::Flip::Horizontal};
}

}  // namespace greyport
