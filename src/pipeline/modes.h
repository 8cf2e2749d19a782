#pragma once

#include <cstdint>

#include "pipeline/dither_job.h"
#include "pipeline/stretch_placement.h"
#include "raster/bitmap.h"
#include "raster/rect.h"
#include "vocabulary/mode_choices.h"

namespace greyport {

// One table per kind of mode: each row is a mode's choice and the function
// that does it, so that a new mode is one new row.

// shown: the part of a picture of width x height pixels (both above 0) that
// the mode lays out; place: where a part of width x height pixels lands on
// the 240 x 120 screen.
struct StretchRow {
    StretchChoice choice;
    Rect (*place)(std::int64_t width, std::int64_t height);
    PixelRect (*shown)(std::int64_t width, std::int64_t height) = ShowWhole;
};

struct DitherRow {
    DitherChoice choice;
    void (*dither)(const DitherJob& job);
};

// draw: scales the whole source into r on the target; the target's pixels
// outside r are left alone.
struct ResampleRow {
    ResampleChoice choice;
    void (*draw)(const Rect& r, const Bitmap& source, Bitmap& target, bool linearLight);
};

const StretchRow& RowOf(StretchMode mode);
const DitherRow& RowOf(DitherMode mode);
const ResampleRow& RowOf(Resample mode);

}  // namespace greyport
