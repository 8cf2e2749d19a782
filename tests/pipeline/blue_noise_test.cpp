#include "pipeline/blue_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace greyport {
namespace {

TEST(BlueNoiseMask, RanksEveryCellOnceAndIsTheSameEachTime) {
    const ThresholdMask& mask = BlueNoiseMask();
    ASSERT_EQ(mask.size, kBlueNoiseSize);
    std::vector<std::uint16_t> sorted = mask.rank;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::uint16_t> all(sorted.size());
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
    EXPECT_EQ(MakeBlueNoiseMask(kBlueNoiseSize).rank, mask.rank);
}

// Squared distance between two cells on the mask's torus.
int distance2(const ThresholdMask& mask, std::size_t a, std::size_t b) {
    const int n = mask.size;
    int dx = std::abs(static_cast<int>(a) % n - static_cast<int>(b) % n);
    int dy = std::abs(static_cast<int>(a) / n - static_cast<int>(b) / n);
    dx = std::min(dx, n - dx);
    dy = std::min(dy, n - dy);
    return dx * dx + dy * dy;
}

// The mark of blue noise: the cells of the lowest ranks (the first to be
// raised as a grey lightens) keep their distance from each other, as do
// those of the highest ranks; points scattered at random would clump.
TEST(BlueNoiseMask, SpreadsTheLowestAndHighestRanksEvenly) {
    const ThresholdMask& mask = BlueNoiseMask();
    const std::size_t cells = mask.rank.size();
    std::vector<std::size_t> cellOf(cells);
    for (std::size_t c = 0; c < cells; ++c) cellOf[mask.rank[c]] = c;
    // 64 points in 4096 cells lie 8 cells apart on a square grid.
    for (const std::size_t first : {std::size_t{0}, cells - 64}) {
        int nearest = 1 << 30;
        for (std::size_t i = first; i < first + 64; ++i)
            for (std::size_t j = i + 1; j < first + 64; ++j) nearest = std::min(nearest, distance2(mask, cellOf[i], cellOf[j]));
        EXPECT_GE(nearest, 25) << "ranks from " << first;
    }
}

}  // namespace
}  // namespace greyport
