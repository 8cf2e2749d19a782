#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pipeline/import/gif_lzw.h"
#include "raster/palette.h"

namespace greyport {

// The one image of a GIF that is drawn, with the pixels its data yielded.
struct GifImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::optional<Palette> localColours;
    int transparent = -1;  // -1: no transparent colour
    LzwPixels pixels;
};

struct GifFile {
    int width = 0;  // the logical screen
    int height = 0;
    std::optional<Palette> globalColours;
    std::optional<GifImage> first;
};

// Reads the whole file, decoding every image, and keeps the first image's
// pixels only. Throws Error with the user's message for a file it refuses.
GifFile ReadGif(std::span<const std::uint8_t> bytes);

}  // namespace greyport
