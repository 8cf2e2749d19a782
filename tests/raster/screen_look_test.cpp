// The Screen Look: each screen pixel a block in the panel's colour of its
// level's grey, and from zoom 3 up a gap of a lighter colour right of and
// below it; checked against a model of the panel pixel by pixel.
#include "raster/screen_look.h"

#include <gtest/gtest.h>

namespace greyport {
namespace {

constexpr ScreenLook kLook{{200, 210, 180}, {20, 30, 40}};

// A 3 x 2 screen of levels 0 1 2 / 3 2 0 whose levels show the greys 0,
// 100, 190 and 255.
Bitmap smallScreen() {
    Bitmap screen = Bitmap::ForOverwrite(3, 2, PixelFormat::pf8bit,
                                         {{0, 0, 0}, {100, 100, 100}, {190, 190, 190}, {255, 255, 255}});
    const int levels[2][3] = {{0, 1, 2}, {3, 2, 0}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) screen.setPixel(x, y, levels[y][x]);
    return screen;
}

// The panel as the model sees it: the colour of a grey is ink and tint
// mixed by it; a gap, the last column and row of a block from zoom 3 up,
// shows the grey halfway to white.
Colour modelColour(int level, bool gap) {
    const int greys[] = {0, 100, 190, 255};
    int grey = greys[level];
    if (gap) grey += (255 - grey) / 2;
    const auto mix = [grey](int ink, int tint) {
        return static_cast<std::uint8_t>((ink * (255 - grey) + tint * grey + 127) / 255);
    };
    return {mix(kLook.ink.r, kLook.tint.r), mix(kLook.ink.g, kLook.tint.g), mix(kLook.ink.b, kLook.tint.b)};
}

TEST(ScreenLook, EveryPixelIsThePanelsColourOfItsLevelWithGapsFromZoomThree) {
    const Bitmap screen = smallScreen();
    for (int zoom = 1; zoom <= 3; ++zoom) {
        const Bitmap seen = ScreenLookPicture(screen, kLook, zoom);
        ASSERT_EQ(seen.width(), 3 * zoom);
        ASSERT_EQ(seen.height(), 2 * zoom);
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                const bool gap = zoom >= 3 && (x % zoom == zoom - 1 || y % zoom == zoom - 1);
                EXPECT_EQ(seen.colourOf(seen.pixel(x, y)), modelColour(screen.pixel(x / zoom, y / zoom), gap))
                    << "zoom " << zoom << " at " << x << ", " << y;
            }
    }
}

// Black is the ink and white the ground exactly; the gap beside black is
// the colour of grey 127.
TEST(ScreenLook, BlackIsTheInkWhiteTheGround) {
    const Bitmap seen = ScreenLookPicture(smallScreen(), kLook, 3);
    EXPECT_EQ(seen.colourOf(seen.pixel(0, 0)), (Colour{20, 30, 40}));
    EXPECT_EQ(seen.colourOf(seen.pixel(0, 3)), (Colour{200, 210, 180}));
    EXPECT_EQ(seen.colourOf(seen.pixel(2, 0)), (Colour{110, 120, 110}));
}

}  // namespace
}  // namespace greyport
