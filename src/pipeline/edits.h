#pragma once

#include <functional>
#include <string>

#include "raster/bitmap.h"

namespace greyport {

// Both edits take an 8-bit picture, one byte a pixel, and work on the bytes
// as grey levels, which they are in the 256-grey sourcebitmap. A 1-bit
// picture is a programming error, refused with std::logic_error and left as
// it was.

// Turns the picture into its negative: p becomes 255 - p.
void Invert(Bitmap& picture);

// Called with the progress text of a rotate: "00%" to "90%" in tenths of the
// source rows done, each text once as it changes, then "Rotate".
using ProgressFn = std::function<void(const std::string&)>;

// Turns the picture a quarter turn counter-clockwise: source row r, column i
// goes to row W - 1 - i, column r. The picture stays 8-bit and keeps its
// palette. A turned picture beyond the size budget (CheckPictureSize) is
// refused with its Error before anything is allocated, the picture as it was.
void Rotate(Bitmap& picture, const ProgressFn& progress);

}  // namespace greyport
