#pragma once

#include <functional>
#include <string>

#include "raster/bitmap.h"

namespace greyport {

// The edits take an 8-bit picture, one byte a pixel, and work on the bytes
// as grey levels, which they are in the 256-grey sourcebitmap. A 1-bit
// picture is a programming error, refused with std::logic_error and left as
// it was.

// Turns the picture into its negative: p becomes 255 - p.
void Invert(Bitmap& picture);

// Called with the progress text of a rotate: "00%" to "90%" in tenths of the
// source rows done, each text once as it changes, then "Rotate", also when
// the turn stops because a call of it threw.
using ProgressFn = std::function<void(const std::string&)>;

// Which way a quarter turn goes; the window's rotate button turns
// counter-clockwise.
enum class Turn { CounterClockwise, Clockwise };

// Turns the picture a quarter turn. Counter-clockwise, source row r, column
// i goes to row W - 1 - i, column r; clockwise, to row i, column H - 1 - r.
// The picture stays 8-bit and keeps its palette. A turned picture beyond the
// size budget (CheckPictureSize) is refused with its Error before anything
// is allocated, the picture as it was. Either way reports the same progress.
void Rotate(Bitmap& picture, const ProgressFn& progress, Turn turn = Turn::CounterClockwise);

// Mirrors the picture left to right: column x goes to column W - 1 - x.
void FlipHorizontal(Bitmap& picture);
// Mirrors the picture top to bottom: row y goes to row H - 1 - y.
void FlipVertical(Bitmap& picture);

}  // namespace greyport
