#pragma once

#include <array>
#include <cstdint>

#include "raster/bitmap.h"
#include "vocabulary/dither_generator.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// Level of each pattern band (v div 37) for phase 0 and phase 1 pixels.
inline constexpr std::array<std::uint8_t, 14> dithertable = {0, 0, 1, 0, 1, 1, 2, 1, 2, 2, 3, 2, 3, 3};

// The mapped grey v of a grey p for brightness b and contrast c:
// v = clamp(((p - b) * (256 - c)) div 128 + 128, 0, 255).
std::uint8_t MappedGrey(int p, int brightness, int contrast);

// MappedGrey of every grey p.
std::array<std::uint8_t, 256> ToneTable(int brightness, int contrast);

// Maps and dithers the 240 x 120 layoutbitmap into the 4-level screen image
// by the dither's function in the modes table, the screen image's palette
// the greys its levels show (settings.greys).
// Random mode draws one number per pixel, in pixel order, from the generator;
// no other mode draws from it.
void RenderScreen(const Bitmap& layoutbitmap, Bitmap& screen, const ToneSettings& tone, DitherGenerator& generator);

}  // namespace greyport
