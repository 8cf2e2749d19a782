#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pipeline/dither_job.h"
#include "raster/bitmap.h"

namespace greyport {

// A square of size x size thresholds, tiled over the screen from its top
// left corner: rank[y * size + x] orders the positions 0 .. size² - 1, the
// lowest rank being the first to be raised as a grey lightens.
struct ThresholdMask {
    int size = 0;
    std::vector<std::uint16_t> rank;
};

// The Bayer matrix of the given size (a power of two from 2 up): each
// doubling puts 4 x the smaller matrix plus 0, 2, 3 and 1 in its four
// quarters (top left, top right, bottom left, bottom right).
ThresholdMask BayerMask(int size);

// Dithers layoutbitmap (240 x 120 in the pipeline) into the 4-level screen
// image of the same size by the mask, aimed at the greys the levels show
// (greys, rising). A pixel with mapped grey v (tone[p]) between the greys
// g(k) <= v < g(k + 1) of levels k and k + 1 gets level k, plus 1 when its
// position's threshold t is less than v - g(k), where
// t = ((2 x rank + 1) x d) div (2 x size²) spreads the ranks evenly over
// 0 .. d - 1, d = g(k + 1) - g(k); v of 255 is level 3. So the four greys
// come out flat, and between two of them the share of raised pixels follows
// the grey.
void DitherOrdered(const Bitmap& layoutbitmap, Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
                   const ThresholdMask& mask, const LevelGreys& greys);

// The ordered dithers of the modes table: by the 4 x 4 and 8 x 8 Bayer
// masks and by the blue-noise mask.
void DitherBayer4(const DitherJob& job);
void DitherBayer8(const DitherJob& job);
void DitherBlueNoise(const DitherJob& job);

}  // namespace greyport
