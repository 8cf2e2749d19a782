#pragma once

#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "conversion/conversion.h"
#include "png_pixels.h"

namespace greyport::test {

// A 2 x 1 BMP, its left pixel black and its right one white: stretched over
// the whole screen without dither, the screen's columns 0-119 are black and
// 120-239 white.
inline FileBytes HalfBlackBmp() {
    return MakeBmp({.width = 2, .height = 1, .colours = {kBlack, kWhite}, .pixels = {0, 1, 0, 0}});
}

// HalfBlackBmp opened from memory as path and rendered full screen, no dither.
inline void OpenHalfBlack(Conversion& conversion, const std::string& path) {
    EXPECT_EQ(conversion.Open(path, HalfBlackBmp()).kind, OpenOutcome::Kind::Opened);
    RenderSettings settings;
    settings.stretch = StretchMode::Full;
    settings.tone.dither = DitherMode::None;
    conversion.FullRender(settings);
}

// The icon of the half-black screen, '#' black and '.' white: the roof-shaped
// hook, the miniature's frame in rows 6-25, the miniature black in columns
// 1-19 and white in 20-38, white below.
inline const std::vector<std::string> kHalfBlackIcon = [] {
    std::vector<std::string> rows = {
        "...................##...................",  //
        "..................#..#..................",  //
        ".................#....#.................",  //
        "................#......#................",  //
        "...............#........#...............",  //
        "..............#..........#..............",  //
        "########################################",
    };
    for (int row = 7; row <= 24; ++row) rows.push_back("####################...................#");
    rows.push_back("########################################");
    for (int row = 26; row <= 31; ++row) rows.push_back("........................................");
    return rows;
}();

// A PNG's greys as rows of '#' for 0 and '.' for 255; '?' for any other grey.
inline std::vector<std::string> ArtOf(const PngPixels& png) {
    std::vector<std::string> rows;
    for (int y = 0; y < png.height; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < png.width; ++x) row += png.at(x, y) == 0 ? '#' : png.at(x, y) == 255 ? '.' : '?';
    }
    return rows;
}

}  // namespace greyport::test
