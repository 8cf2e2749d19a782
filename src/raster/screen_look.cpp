/*
 * Turns a 4-level screen image into an enlarged indexed picture by computing eight palette colours
 * once, then writing only indices per pixel.
 */
#include "raster/screen_look.h"

#include <cstdint>

namespace greyport {

namespace {

constexpr int kLevels = 4;

// Adding 127 before dividing by 255 rounds to nearest: ink 30, tint 180, grey 127 give 26700 +
// 127, and so 105.
std::uint8_t mixed(std::uint8_t ink, std::uint8_t tint, int grey) {
    return static_cast<std::uint8_t>((ink * (255 - grey) + tint * grey + 127) / 255);
}

}  // namespace

int GapGrey(int grey) { return grey + (255 - grey) / 2; }

Colour LookColour(const ScreenLook& look, int grey) {
    return {mixed(look.ink.r, look.tint.r, grey), mixed(look.ink.g, look.tint.g, grey),
            mixed(look.ink.b, look.tint.b, grey)};
}

Bitmap ScreenLookPicture(const Bitmap& screen, const ScreenLook& look, int zoom) {
    Palette colours(2 * kLevels);
    for (int level = 0; level < kLevels; ++level) {
        const int grey = GreyOf(screen.colourOf(level));
        colours[static_cast<std::size_t>(level)] = LookColour(look, grey);
        colours[static_cast<std::size_t>(kLevels + level)] = LookColour(look, GapGrey(grey));
    }
    Bitmap seen = Bitmap::ForOverwrite(screen.width() * zoom, screen.height() * zoom, PixelFormat::pf8bit, colours);
    // Below the least gap zoom drawn equals zoom, so no remainder reaches it. At zoom 3 it is 2:
    // column 5 reads source column 1, has remainder 2, and level 1 becomes gap index 5.
    const int drawn = zoom >= kLeastGapZoom ? zoom - 1 : zoom;
    for (int y = 0; y < seen.height(); ++y) {
        std::uint8_t* row = seen.ScanLine(y);
        const std::uint8_t* from = screen.ScanLine(y / zoom);
        const bool gapRow = y % zoom >= drawn;
        for (int x = 0; x < seen.width(); ++x) {
            const std::uint8_t level = from[x / zoom];
            row[x] = gapRow || x % zoom >= drawn ? static_cast<std::uint8_t>(kLevels + level) : level;
        }
    }
    return seen;
}

}  // namespace greyport
