#pragma once

namespace greyport {

// A channel value c with alpha a (both 0 to 255) composited over white, as
// every reader with transparency draws it: rounded to the nearest level.
constexpr int OverWhite(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }

}  // namespace greyport
