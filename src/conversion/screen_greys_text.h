#pragma once

#include <string>
#include <string_view>

#include "vocabulary/render_settings.h"

namespace greyport {

// The range of each of the screen's greys: black and white are the screen's
// own ends, and the greys between lie strictly inside them.
inline constexpr int kLowestScreenGrey = 1, kHighestScreenGrey = 254;

// The dithers that keep their fixed tables rather than aim at the screen's
// greys (the modes table says which), by their names in a list in words:
// "none, pattern and random", as the command lines' help gives them.
std::string FixedDitherNames();

// What the screen's greys change, as the window and the page tell it.
std::string FixedDithersNote();

// The screen's greys as the command lines write them: "A,B", the greys of
// levels 1 and 2.
std::string ScreenGreysText(const ScreenGreys& greys);

// Reads "A,B" into greys: the refusal in words (not two whole numbers, one
// out of 1 to 254, or A not below B), or empty.
std::string ReadScreenGreys(std::string_view text, ScreenGreys& greys);

// Levels fewer greys apart than this, black and white counted as levels 0
// and 3, are taken with a warning: under a tenth of the way from black to
// white, a little over a quarter of the even step of 85, two neighbouring
// levels read as one at arm's length, and no dither can then make the four
// distinct greys a picture is spread over.
inline constexpr int kLeastGreyGap = 24;

// The warning for greys whose neighbouring levels lie too close, naming
// each such pair ("levels 1 and 2 (103 and 120) are 17 greys apart, fewer
// than 24: ..."); empty when none do.
std::string CloseGreysWarning(const ScreenGreys& greys);

// The same as a window or a page shows it beside the greys: "Warning: "
// before it and "." after; empty when none.
std::string CloseGreysNotice(const ScreenGreys& greys);

}  // namespace greyport
