/*
 * Encodes synthetic pictures, computed from pixel positions, into PNG, WebP or EXIF-tagged files
 * held in memory. Each builder hands its encoder a recipe and a callback from (x, y) to four
 * samples, so no pixel buffer is kept here. Png and Webp use the position as it stands, while
 * Oriented first sends it through uprightOf, so that the stored pixels are turned but still show
 * the upright picture.
 */
#include "corpus/compressed_pictures.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "import/exif_bytes.h"
#include "import/jpeg_fixtures.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"

namespace greyport::corpus {

namespace {

std::array<int, 4> samplesOf(Colour c, int alpha) { return {c.r, c.g, c.b, alpha}; }

// Transparency that ramps across the picture and has fully clear spots, so
// that the drawing over white shows.
int alphaAt(int x, int y, Size s) { return ((x + y) & 15) == 0 ? 0 : 255 * x / (s.width > 1 ? s.width - 1 : 1); }

}  // namespace

Bytes Png(Size s, PngKind kind) {
    using png_bytes::Recipe;
    switch (kind) {
    case PngKind::Colour:
    case PngKind::Interlaced: {
        png_bytes::PngRecipe recipe = Recipe(s.width, s.height);
        recipe.interlaced = kind == PngKind::Interlaced;
        return png_bytes::MakePng(recipe, [s](int x, int y) { return samplesOf(colourAt(x, y, s), 255); });
    }
    case PngKind::Grey:
        return png_bytes::MakePng(Recipe(s.width, s.height, SPNG_COLOR_TYPE_GRAYSCALE), [s](int x, int y) {
            // A greyscale pixel holds one sample, so the grey goes first and the zeros are filler.
            return std::array<int, 4>{GreyOf(colourAt(x, y, s)), 0, 0, 0};
        });
    case PngKind::Grey16:
        return png_bytes::MakePng(Recipe(s.width, s.height, SPNG_COLOR_TYPE_GRAYSCALE, 16), [s](int x, int y) {
            // Multiplying by 257 spreads 0..255 over 0..65535, and x & 255 then varies the low
            // byte, so the picture has real 16-bit detail: grey 100 at x = 5 gives 25705. The sum
            // fits 16 bits for greys up to 254 (254 * 257 + 255 = 65533).
            return std::array<int, 4>{GreyOf(colourAt(x, y, s)) * 257 + (x & 255), 0, 0, 0};
        });
    case PngKind::ColourAlpha:
        return png_bytes::MakePng(Recipe(s.width, s.height, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA),
                                  [s](int x, int y) { return samplesOf(colourAt(x, y, s), alphaAt(x, y, s)); });
    case PngKind::Palette: {
        png_bytes::PngRecipe recipe = Recipe(s.width, s.height, SPNG_COLOR_TYPE_INDEXED);
        // The samples below are positions in this list, so the order of paletteOf must be kept.
        for (const Colour& c : paletteOf(8)) recipe.palette.push_back({c.r, c.g, c.b, 255});
        return png_bytes::MakePng(recipe, [s](int x, int y) { return std::array<int, 4>{indexAt(x, y, s, 8), 0, 0, 0}; });
    }
    }
    // Reached only for a value outside the enumeration, since every case above returns; the result
    // is then an empty file.
    return {};
}

Bytes Webp(Size s, WebpKind kind) {
    // Alpha is not Lossy either, so transparent pictures are compressed losslessly too.
    const webp_bytes::WebpRecipe recipe{s.width, s.height, kind != WebpKind::Lossy, kind == WebpKind::Alpha};
    return webp_bytes::EncodeWebp(recipe, [s](int x, int y) {
        const Colour c = colourAt(x, y, s);
        // Lossless and Alpha get the same four samples and differ only in the recipe's last flag.
        return std::array<std::uint8_t, 4>{c.r, c.g, c.b, static_cast<std::uint8_t>(alphaAt(x, y, s))};
    });
}

namespace {

// Where the stored picture's pixel (x, y) lies in the upright picture.
// Orientation o says how the stored picture must be turned to stand
// upright: 2 mirror, 3 half turn, 4 flip, 5 transpose, 6 quarter turn
// clockwise, 7 transverse, 8 quarter turn counter-clockwise.
std::pair<int, int> uprightOf(int x, int y, Size stored, int orientation) {
    // These are the stored sides, which for orientations 5 to 8 are the upright ones swapped.
    const int w = stored.width, h = stored.height;
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    // In a stored picture of 3 x 2, pixel (0, 0) goes to (1, 0), the top right corner of the 2 x 3
    // upright picture, as a clockwise turn requires.
    case 6: return {h - 1 - y, x};
    case 7: return {h - 1 - y, w - 1 - x};
    case 8: return {y, w - 1 - x};
    default: return {x, y};
    }
}

}  // namespace

Bytes Oriented(Size upright, int orientation, OrientedFormat format) {
    // From 5 on, the turn swaps the axes: an upright 61 x 37 picture is stored as 37 x 61.
    const Size stored = orientation >= 5 ? Size{upright.height, upright.width} : upright;
    const auto colour = [=](int x, int y) {
        const auto [ux, uy] = uprightOf(x, y, stored, orientation);
        // The ramps are scaled by the upright size; the stored size would give a different picture
        // for orientations 5 to 8.
        return colourAt(ux, uy, upright);
    };
    const std::vector<std::uint8_t> exif = exif_bytes::Orientation(orientation);
    switch (format) {
    case OrientedFormat::Jpeg:
        // JPEG is lossy, so files of different orientations agree closely once turned, not bit for
        // bit.
        return exif_bytes::InJpeg(testing::MakeJpeg({.width = stored.width, .height = stored.height, .quality = 90},
                                                 [&](int x, int y) {
                                                     const Colour c = colour(x, y);
                                                     return std::array<std::uint8_t, 4>{c.r, c.g, c.b, 0};
                                                 }),
                               exif);
    case OrientedFormat::Png: {
        png_bytes::PngRecipe recipe = png_bytes::Recipe(stored.width, stored.height);
        recipe.exif = exif;
        return png_bytes::MakePng(recipe, [&](int x, int y) { return samplesOf(colour(x, y), 255); });
    }
    case OrientedFormat::Webp:
        return webp_bytes::WithExif(
            webp_bytes::EncodeWebp({stored.width, stored.height, true, false}, [&](int x, int y) {
                const Colour c = colour(x, y);
                return std::array<std::uint8_t, 4>{c.r, c.g, c.b, 255};
            }),
            exif);
    }
    return {};
}

}  // namespace greyport::corpus
