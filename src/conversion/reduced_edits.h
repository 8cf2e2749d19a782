#pragma once

#include <span>
#include <vector>

#include "conversion/picture_edit.h"

namespace greyport {

// The picture edits as greyport-cli makes them, in its fixed order: invert,
// then quarter turns counter-clockwise, then a flip. Any sequence of
// edits comes down to one of these: inverting twice is nothing, and the
// turns and flips of a rectangle are its eight symmetries, each a turn
// optionally followed by one flip.
struct ReducedEdits {
    enum class Flip { None, Horizontal, Vertical };

    bool invert = false;
    int quarterTurns = 0;  // 0..3, counter-clockwise
    Flip flip = Flip::None;

    // The edits to make, in the command line's order.
    std::vector<PictureEdit> sequence() const;
    friend bool operator==(const ReducedEdits&, const ReducedEdits&) = default;
};

// The one ReducedEdits with the same effect as the edits made in order. A
// flipped result is written with the fewer turns: three turns and a
// horizontal flip are one turn and a vertical flip.
ReducedEdits ReduceEdits(std::span<const PictureEdit> edits);

}  // namespace greyport
