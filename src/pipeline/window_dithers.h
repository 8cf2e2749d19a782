#pragma once

#include "pipeline/dither_job.h"

namespace greyport {

// The window's three dithers, over the whole 240 x 120 screen.

// Each mapped grey v becomes level v div 64.
void DitherNone(const DitherJob& job);

// Each mapped grey v falls in band v div 37, which dithertable turns into
// one level for the pixels of one phase of a 2 x 2 checkerboard and one for
// the other.
void DitherPattern(const DitherJob& job);

// Each pixel draws r below 85 from the generator, in pixel order, and
// becomes level v div 85, plus 1 when r < v mod 85.
void DitherRandom(const DitherJob& job);

}  // namespace greyport
