#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pipeline/import/gif_cursor.h"
#include "pipeline/import/gif_lzw.h"
#include "raster/palette.h"

namespace greyport {

// What an animation does with an image's place before the next one is
// drawn: leave it (0, 1 and the values no one assigned), clear it to the
// background, or put back what was there before the image.
enum class GifDisposal { Keep, Background, Previous };

// One image of a GIF, with the pixels its data yielded when it was decoded.
struct GifImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    std::optional<Palette> localColours;
    int transparent = -1;  // -1: no transparent colour
    GifDisposal disposal = GifDisposal::Keep;
    LzwPixels pixels;
};

// The logical screen every image is drawn on.
struct GifScreen {
    int width = 0;
    int height = 0;
    std::optional<Palette> globalColours;
};

// Reads a GIF's images one after the other. Throws Error with the user's
// message for a file it refuses.
class GifStream {
public:
    // Reads the header and the logical screen.
    explicit GifStream(std::span<const std::uint8_t> bytes);

    const GifScreen& screen() const { return screen_; }

    // The next image: its pixels decoded when decode is set, else its data
    // only checked and none kept; none once the images are over.
    std::optional<GifImage> next(bool decode);

private:
    void readExtension();
    GifImage readImage(bool decode);

    GifCursor in_;
    GifScreen screen_;
    bool ended_ = false;
    int transparent_ = -1;  // of the graphic control before the next image
    GifDisposal disposal_ = GifDisposal::Keep;
};

struct GifFile {
    GifScreen screen;
    std::optional<GifImage> first;
    int images = 0;
};

// Reads the whole file, decoding every image, and keeps the first image's
// pixels only, and how many images there are.
GifFile ReadGif(std::span<const std::uint8_t> bytes);

}  // namespace greyport
