#include "pipeline/ordered_dither.h"

#include <utility>

#include "pipeline/blue_noise.h"

namespace greyport {

ThresholdMask BayerMask(int size) {
    ThresholdMask mask{1, {0}};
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

void DitherOrdered(const Bitmap& layoutbitmap, Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
                   const ThresholdMask& mask) {
    const std::size_t size = static_cast<std::size_t>(mask.size);
    const std::uint32_t cells = static_cast<std::uint32_t>(size * size);
    std::vector<std::uint8_t> threshold(mask.rank.size());
    for (std::size_t i = 0; i < threshold.size(); ++i)
        threshold[i] = static_cast<std::uint8_t>(((2u * mask.rank[i] + 1u) * 85u) / (2u * cells));
    const std::size_t width = static_cast<std::size_t>(layoutbitmap.width());
    for (int y = 0; y < layoutbitmap.height(); ++y) {
        const std::uint8_t* src = layoutbitmap.ScanLine(y);
        std::uint8_t* dst = screen.ScanLine(y);
        const std::uint8_t* row = threshold.data() + (static_cast<std::size_t>(y) % size) * size;
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned v = tone[src[x]];
            dst[x] = static_cast<std::uint8_t>(v / 85 + (row[x % size] < v % 85 ? 1 : 0));
        }
    }
}

void DitherBayer4(const DitherJob& job) { DitherOrdered(job.layoutbitmap, job.screen, job.tone, BayerMask(4)); }

void DitherBayer8(const DitherJob& job) { DitherOrdered(job.layoutbitmap, job.screen, job.tone, BayerMask(8)); }

void DitherBlueNoise(const DitherJob& job) {
    DitherOrdered(job.layoutbitmap, job.screen, job.tone, BlueNoiseMask());
}

}  // namespace greyport
