#pragma once

// Animations made in code with the tests' GIF and WebP writers, and each of
// their frames as the animation shows it, written out from their drawing.

#include <array>
#include <string>
#include <vector>

#include "import/gif_bytes.h"
#include "import/webp_bytes.h"

namespace greyport::animation_bytes {

// A frame row by row, a character a pixel.
using Grid = std::vector<std::string>;

// Grey k of kGreys draws as the digit k; "." is the earlier picture, which
// shows where nothing of the animation covers the screen.
inline const Palette kGreys = {{0, 0, 0}, {90, 90, 90}, {200, 200, 200}, {255, 255, 255}};
inline constexpr int kGrey[] = {0, 90, 200, 255};

inline gif_bytes::Bytes Filled(int width, int height, std::uint8_t index) {
    return gif_bytes::Bytes(static_cast<std::size_t>(width * height), index);
}

// A 4 x 3 screen and four images, one disposal method each:
//   1: the whole screen in grey 1, left as it is (method 1);
//   2: 2 x 2 at (1, 1) in grey 2, its top left transparent (index 0), then
//      cleared to the background (method 2);
//   3: 1 x 1 at (0, 0) in grey 3, then what lay there put back (method 3);
//   4: 2 x 1 at (3, 2) in grey 0, half of it past the screen's right edge
//      (no method given).
inline gif_bytes::Bytes DisposalAnimation() {
    using gif_bytes::Image;
    return gif_bytes::GifBuilder(4, 3, kGreys)
        .graphicControl(-1, 1)
        .image(Image(4, 3, Filled(4, 3, 1)))
        .graphicControl(0, 2)
        .image(Image(2, 2, {0, 2, 2, 2}).at(1, 1))
        .graphicControl(-1, 3)
        .image(Image(1, 1, {3}))
        .image(Image(2, 1, {0, 0}).at(3, 2))
        .trailer()
        .bytes();
}

inline const std::vector<Grid> kDisposalFrames = {
    {"1111", "1111", "1111"},
    {"1111", "1121", "1221"},  // the transparent pixel keeps frame 1's
    {"3111", "1..1", "1..1"},  // frame 2's place cleared: the earlier picture shows
    {"1111", "1..1", "1..0"},  // frame 3's pixel put back; frame 4 cut at the edge
};

// A 6 x 4 canvas of three lossless frames in greys (a: 40, b: 120, c: 200,
// w: white where the canvas is transparent):
//   1: the whole canvas in a;
//   2: 4 x 2 at (2, 2) in b, its left column transparent and blended, then
//      cleared to the background;
//   3: 2 x 2 at (0, 0) in c, its bottom right pixel transparent, not
//      blended, so that it makes the canvas transparent there.
inline FileBytes WebpAnimation() {
    using namespace webp_bytes;
    const auto grey = [](std::uint8_t value, std::uint8_t alpha) { return std::array<std::uint8_t, 4>{value, value, value, alpha}; };
    const WebpRecipe whole{.width = 6, .height = 4, .lossless = true, .alpha = true};
    const WebpRecipe wide{.width = 4, .height = 2, .lossless = true, .alpha = true};
    const WebpRecipe small{.width = 2, .height = 2, .lossless = true, .alpha = true};
    return Animate(6, 4,
                   {{EncodeWebp(whole, [&](int, int) { return grey(40, 255); }), 0, 0},
                    {EncodeWebp(wide, [&](int x, int) { return grey(120, x == 0 ? 0 : 255); }), 2, 2, true},
                    {EncodeWebp(small, [&](int x, int y) { return grey(200, x == 1 && y == 1 ? 0 : 255); }), 0, 0,
                     false, false}});
}

// Its frames in greys: "a" 40, "b" 120, "c" 200, "w" white.
inline const std::vector<Grid> kWebpFrames = {
    {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"},
    {"aaaaaa", "aaaaaa", "aaabbb", "aaabbb"},
    {"ccaaaa", "cwaaaa", "aawwww", "aawwww"},
};

}  // namespace greyport::animation_bytes
