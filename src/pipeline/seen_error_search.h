#pragma once

#include <array>
#include <cstdint>

#include "pipeline/eye_weights.h"
#include "raster/bitmap.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// Improves the 4-level screen image of the layout, in place, for the eye
// given: each pixel in scan order takes whichever change lowers the seen
// error most - another level, or an exchange of levels with one of its 8
// neighbours - until a pass over the screen changes nothing or after
// maxPasses passes. Errors are greys[level] - tone[grey], greys the grey
// each level shows on the screen, the screen
// surrounded by no error; all in integers, so the result is the same
// everywhere. Returns the passes made.
int SearchSeenError(const Bitmap& layout, Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
                    const LevelGreys& greys, const EyeWeights& eye, int maxPasses);

}  // namespace greyport
