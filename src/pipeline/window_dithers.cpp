#include "pipeline/window_dithers.h"

#include "pipeline/tone.h"
#include "raster/screen_geometry.h"

namespace greyport {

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

}  // namespace

void DitherNone(const DitherJob& job) {
    Row levels{};
    for (std::size_t p = 0; p < 256; ++p) levels[p] = static_cast<std::uint8_t>(job.tone[p] / 64);
    renderByTable(job.layoutbitmap, job.screen, levels, levels);
}

void DitherPattern(const DitherJob& job) {
    Row even{}, odd{};
    for (std::size_t p = 0; p < 256; ++p) {
        const std::size_t band = 2u * (job.tone[p] / 37u);
        even[p] = dithertable[band];
        odd[p] = dithertable[band + 1];
    }
    renderByTable(job.layoutbitmap, job.screen, even, odd);
}

void DitherRandom(const DitherJob& job) {
    // Bound once, as the writes to the screen's bytes could otherwise be
    // taken to change the job.
    const Row& tone = job.tone;
    DitherGenerator& generator = job.generator;
    for (int y = 0; y < kScreenHeight; ++y) {
        const std::uint8_t* src = job.layoutbitmap.ScanLine(y);
        std::uint8_t* dst = job.screen.ScanLine(y);
        for (int x = 0; x < kScreenWidth; ++x) {
            const unsigned v = tone[src[x]];
            const unsigned r = generator.Below(85);
            dst[x] = static_cast<std::uint8_t>(v / 85 + (r < v % 85 ? 1 : 0));
        }
    }
}

}  // namespace greyport
