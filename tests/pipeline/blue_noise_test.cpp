#include "pipeline/blue_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

namespace greyport {
namespace {

TEST(BlueNoiseMask, RanksEveryCellOnce) {
    const ThresholdMask& mask = BlueNoiseMask();
    ASSERT_EQ(mask.size, 64);
    std::vector<std::uint16_t> sorted = mask.rank;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::uint16_t> all(4096);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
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

// The power of each frequency (u, v) at v * size + u in the pattern of the
// cells of the lowest `count` ranks (the pixels raised at one grey), its
// mean taken away, in units of what white noise has on average at every
// frequency: the powers of all frequencies but (0, 0) average 1 whatever
// the mask. Computed as a 1-D transform along each row, then along each
// column.
std::vector<double> powerSpectrum(const ThresholdMask& mask, int count) {
    using Complex = std::complex<double>;
    const std::size_t n = static_cast<std::size_t>(mask.size), cells = n * n;
    const double share = static_cast<double>(count) / static_cast<double>(cells);
    std::vector<Complex> turn(n), pattern(cells), across(cells, 0.0), transform(cells, 0.0);
    for (std::size_t k = 0; k < n; ++k)
        turn[k] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    for (std::size_t c = 0; c < cells; ++c) pattern[c] = (mask.rank[c] < count ? 1.0 : 0.0) - share;
    for (std::size_t y = 0; y < n; ++y)
        for (std::size_t u = 0; u < n; ++u)
            for (std::size_t x = 0; x < n; ++x) across[y * n + u] += pattern[y * n + x] * turn[(u * x) % n];
    for (std::size_t v = 0; v < n; ++v)
        for (std::size_t u = 0; u < n; ++u)
            for (std::size_t y = 0; y < n; ++y) transform[v * n + u] += across[y * n + u] * turn[(v * y) % n];
    std::vector<double> power(cells);
    for (std::size_t c = 0; c < cells; ++c)
        power[c] = std::norm(transform[c]) / (static_cast<double>(cells) * share * (1 - share));
    return power;
}

struct Spectrum {
    double low;   // mean power of the frequencies within 8 cycles across the mask of (0, 0)
    double peak;  // the largest power of any frequency but (0, 0)
};

Spectrum spectrumOf(const ThresholdMask& mask, int count) {
    const std::vector<double> power = powerSpectrum(mask, count);
    const std::size_t n = static_cast<std::size_t>(mask.size);
    Spectrum s{0, 0};
    int lowFrequencies = 0;
    for (std::size_t v = 0; v < n; ++v)
        for (std::size_t u = 0; u < n; ++u) {
            if (u == 0 && v == 0) continue;
            const std::size_t fu = std::min(u, n - u), fv = std::min(v, n - v);  // the transform wraps around
            if (fu * fu + fv * fv <= 64) {
                s.low += power[v * n + u];
                ++lowFrequencies;
            }
            s.peak = std::max(s.peak, power[v * n + u]);
        }
    s.low /= lowFrequencies;
    return s;
}

// Blue noise at every grey: the raised pixels leave no large patches of
// too many or too few (little power at low frequencies, where white noise
// has its full share) and form no grid (no frequency stands out, as the
// period-2 and period-4 patterns of a Bayer matrix do). The counts raise
// 1/32, 1/16, 1/8, 1/4 and 1/2 of the pixels; the remaining ranks, the
// complement, have the same spectrum.
constexpr int kRaisedCounts[] = {128, 256, 512, 1024, 2048};
constexpr double kMostLowPower = 0.25;
constexpr double kMostPeakPower = 32;

TEST(BlueNoiseMask, HasLittleLowFrequencyPowerAndNoPeakAtAnyGrey) {
    for (const int count : kRaisedCounts) {
        const Spectrum s = spectrumOf(BlueNoiseMask(), count);
        EXPECT_LT(s.low, kMostLowPower) << count << " raised";
        EXPECT_LT(s.peak, kMostPeakPower) << count << " raised";
    }
}

// The same bounds refuse the two masks blue noise is meant to improve on.
TEST(BlueNoiseMask, TheSpectrumBoundsRefuseWhiteNoiseAndBayer) {
    ThresholdMask white{64, std::vector<std::uint16_t>(4096)};
    std::iota(white.rank.begin(), white.rank.end(), 0);
    std::mt19937 random(17);
    std::shuffle(white.rank.begin(), white.rank.end(), random);
    const ThresholdMask bayer = BayerMask(64);
    for (const int count : kRaisedCounts) {
        EXPECT_GT(spectrumOf(white, count).low, kMostLowPower) << count << " raised";
        EXPECT_GT(spectrumOf(bayer, count).peak, kMostPeakPower) << count << " raised";
    }
}

}  // namespace
}  // namespace greyport
