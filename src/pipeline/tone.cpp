#include "pipeline/tone.h"

#include <algorithm>

#include "pipeline/blue_noise.h"
#include "pipeline/direct_binary_search.h"
#include "pipeline/error_diffusion.h"
#include "pipeline/grey_images.h"
#include "pipeline/ordered_dither.h"
#include "raster/screen_geometry.h"

namespace greyport {

std::array<std::uint8_t, 256> ToneTable(int brightness, int contrast) {
    std::array<std::uint8_t, 256> table{};
    const std::int32_t f = 256 - contrast;
    for (std::int32_t p = 0; p < 256; ++p) {
        const std::int32_t u = ((p - brightness) * f) / 128;  // truncates toward zero
        table[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(std::clamp(u + 128, 0, 255));
    }
    return table;
}

namespace {

using Row = std::array<std::uint8_t, 256>;

// Thresholds and pattern are pure functions of p for one render, so each
// becomes a table of levels and a pixel costs one look-up.
void renderByTable(const Bitmap& layout, Bitmap& screen, const Row& even, const Row& odd) {
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* src = layout.ScanLine(y);
        std::uint8_t* dst = screen.ScanLine(y);
        const Row& first = (y & 1) ? odd : even;
        const Row& second = (y & 1) ? even : odd;
        for (int x = 0; x < kScreenWidth; x += 2) {
            dst[x] = first[src[x]];
            dst[x + 1] = second[src[x + 1]];
        }
    }
}

void renderRandom(const Bitmap& layout, Bitmap& screen, const Row& tone, DitherGenerator& generator) {
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* src = layout.ScanLine(y);
        std::uint8_t* dst = screen.ScanLine(y);
        for (int x = 0; x < kScreenWidth; ++x) {
            const unsigned v = tone[src[x]];
            const unsigned r = generator.Below(85);
            dst[x] = static_cast<std::uint8_t>(v / 85 + (r < v % 85 ? 1 : 0));
        }
    }
}

}  // namespace

void RenderScreen(const Bitmap& layoutbitmap, Bitmap& screen, const ToneSettings& settings, DitherGenerator& generator) {
    const Row tone = ToneTable(settings.brightness, settings.contrast);
    Row even{}, odd{};
    switch (settings.dither) {
        case DitherMode::None:
            for (std::size_t p = 0; p < 256; ++p) even[p] = odd[p] = static_cast<std::uint8_t>(tone[p] / 64);
            renderByTable(layoutbitmap, screen, even, odd);
            break;
        case DitherMode::Pattern:
            for (std::size_t p = 0; p < 256; ++p) {
                const std::size_t band = 2u * (tone[p] / 37u);
                even[p] = dithertable[band];
                odd[p] = dithertable[band + 1];
            }
            renderByTable(layoutbitmap, screen, even, odd);
            break;
        case DitherMode::Random:
            renderRandom(layoutbitmap, screen, tone, generator);
            break;
        case DitherMode::Bayer4:
            DitherOrdered(layoutbitmap, screen, tone, BayerMask(4));
            break;
        case DitherMode::Bayer8:
            DitherOrdered(layoutbitmap, screen, tone, BayerMask(8));
            break;
        case DitherMode::BlueNoise:
            DitherOrdered(layoutbitmap, screen, tone, BlueNoiseMask());
            break;
        case DitherMode::FloydSteinberg:
        case DitherMode::Atkinson:
        case DitherMode::Jarvis:
        case DitherMode::Stucki:
        case DitherMode::Burkes:
        case DitherMode::Sierra:
        case DitherMode::SierraTwoRow:
        case DitherMode::SierraLite:
            DiffuseErrors(layoutbitmap, screen, tone, settings.dither, settings.serpentine);
            break;
        case DitherMode::Dbs:
            DitherByDirectSearch(layoutbitmap, screen, tone);
            break;
    }
}

}  // namespace greyport
