/*
 * Each pixel's level depends only on its own grey and its position in a tiled mask, so no pixel
 * influences another. The mask's ranks are first scaled into byte thresholds for each span between
 * neighbouring level greys, and every possible grey is split into a level and a remainder. The
 * pixel loop is then left with table lookups and one comparison. The job functions differ only in
 * the mask they pass.
 */
#include "pipeline/ordered_dither.h"

#include <cstddef>
#include <utility>

#include "pipeline/blue_noise.h"

namespace greyport {

ThresholdMask BayerMask(int size) {
    ThresholdMask mask{1, {0}};
    // Ranks stay distinct through each doubling, as the offsets 0 to 3 fill the gaps left by
    // multiplying by 4: row 0, 2 becomes 0, 8, 2, 10.
    while (mask.size < size) {
        const int half = mask.size, full = 2 * half;
        ThresholdMask next{full, std::vector<std::uint16_t>(static_cast<std::size_t>(full * full))};
        constexpr int kQuarterOffset[2][2] = {{0, 2}, {3, 1}};
        for (int y = 0; y < full; ++y)
            for (int x = 0; x < full; ++x)
                next.rank[static_cast<std::size_t>(y * full + x)] = static_cast<std::uint16_t>(
                    4 * mask.rank[static_cast<std::size_t>((y % half) * half + x % half)] +
                    kQuarterOffset[y / half][x / half]);
        mask = std::move(next);
    }
    return mask;
}

namespace {

// Where a mapped grey lies between the levels' greys: the level below it (or
// 3 for white), and how far above that level's grey it is.
struct Between {
    std::uint8_t level = 3;
    std::uint8_t above = 0;
};

std::array<Between, 256> betweenOf(const LevelGreys& greys) {
    std::array<Between, 256> between{};
    // Stops before 255, where the search would run past the last grey; that entry keeps the
    // defaults, level 3 and 0 above.
    for (int v = 0; v < 255; ++v) {
        std::size_t k = 0;
        while (greys[k + 1] <= v) ++k;
        between[static_cast<std::size_t>(v)] = {static_cast<std::uint8_t>(k),
                                                static_cast<std::uint8_t>(v - greys[k])};
    }
    return between;
}

}  // namespace

void DitherOrdered(const Bitmap& layoutbitmap, Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
                   const ThresholdMask& mask, const LevelGreys& greys) {
    const std::size_t size = static_cast<std::size_t>(mask.size);
    const std::uint32_t cells = static_cast<std::uint32_t>(size * size);
    // One table of thresholds for each span between two levels' greys, the
    // white level's (which nothing raises) as the last span's.
    std::array<std::vector<std::uint8_t>, 4> threshold;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto span = static_cast<std::uint32_t>(greys[k + 1] - greys[k]);
        threshold[k].resize(mask.rank.size());
        for (std::size_t i = 0; i < mask.rank.size(); ++i)
            threshold[k][i] = static_cast<std::uint8_t>(((2u * mask.rank[i] + 1u) * span) / (2u * cells));
    }
    // White's remainder of 0 is below no threshold, but the lookup still reads this table, so it
    // needs the full size.
    threshold[3] = threshold[2];
    const std::array<Between, 256> between = betweenOf(greys);
    const std::size_t width = static_cast<std::size_t>(layoutbitmap.width());
    for (int y = 0; y < layoutbitmap.height(); ++y) {
        const std::uint8_t* src = layoutbitmap.ScanLine(y);
        std::uint8_t* dst = screen.ScanLine(y);
        const std::size_t row = (static_cast<std::size_t>(y) % size) * size;
        for (std::size_t x = 0; x < width; ++x) {
            const Between b = between[tone[src[x]]];
            // With greys 0, 85, 170, 255 and a 4 x 4 mask, grey 100 is level 1 plus 15; ranks 0 to
            // 2 (thresholds 2, 7, 13) raise it, rank 3 (18) does not.
            dst[x] = static_cast<std::uint8_t>(b.level + (threshold[b.level][row + x % size] < b.above ? 1 : 0));
        }
    }
}

void DitherBayer4(const DitherJob& job) {
    DitherOrdered(job.layoutbitmap, job.screen, job.tone, BayerMask(4), job.greys);
}

void DitherBayer8(const DitherJob& job) {
    DitherOrdered(job.layoutbitmap, job.screen, job.tone, BayerMask(8), job.greys);
}

void DitherBlueNoise(const DitherJob& job) {
    DitherOrdered(job.layoutbitmap, job.screen, job.tone, BlueNoiseMask(), job.greys);
}

}  // namespace greyport
