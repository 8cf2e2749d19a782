#pragma once

#include <array>

namespace greyport {

// How the eye blurs the screen at reading distance, for the direct binary
// search: the weight of a pixel's grey at (dx, dy) pixels from where one
// looks, for |dx|, |dy| up to kEyeFilterReach, as kEyeFilter[|dy|][|dx|].
//
// The model is Näsänen's: contrast sensitivity falling as exp(-f / f0)
// with spatial frequency f, which in space is the point spread
// (a² + r²)^(-3/2) with f0 = 1 / (2 pi a). Here a = 1 pixel (f0 = 0.16
// cycles per pixel; at Näsänen's f0 of 5.2 cycles per degree for a screen of
// about 11 cd/m², a pixel is 1/32 degree, a 0.25 mm pixel seen from 45 cm).
// Its sharp centre (half height 1.5 pixels across) keeps the finest detail
// the eye resolves, its long tail of r^-3 weighs the coarser blotches that
// the eye still sees, so the search does not buy smoothness at one scale with
// noise at another, as a single Gaussian's would. Each weight is the mean of
// the point spread over the pixel's square (4 x 4 points), since a pixel
// lights a square, not a point; weights are scaled to a sum of about 4096
// over the whole filter and rounded. Whole numbers, so that every machine
// finds the same dither.
inline constexpr int kEyeFilterReach = 4;
inline constexpr std::array<std::array<int, kEyeFilterReach + 1>, kEyeFilterReach + 1> kEyeFilter = {{
    {659, 292, 76, 26, 12},
    {292, 165, 58, 23, 11},
    {76, 58, 31, 16, 9},
    {26, 23, 16, 10, 6},
    {12, 11, 9, 6, 4},
}};

}  // namespace greyport
