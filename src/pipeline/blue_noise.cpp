#include "pipeline/blue_noise.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "vocabulary/dither_generator.h"

namespace greyport {

namespace {

// A pattern of points on a torus (the mask tiles the screen, so its edges
// wrap) with each cell's closeness to the points: the sum over the points
// of a Gaussian of their distance (sigma 1.5 cells, in 1/65536).
class Pattern {
public:
    explicit Pattern(int size)
        : size_(size), point_(cells(), 0), energy_(cells(), 0), weight_(kDiameter * kDiameter) {
        for (int dy = -kReach; dy <= kReach; ++dy)
            for (int dx = -kReach; dx <= kReach; ++dx)
                weight_[static_cast<std::size_t>((dy + kReach) * kDiameter + dx + kReach)] =
                    static_cast<std::int32_t>(std::lround(65536.0 * std::exp(-(dx * dx + dy * dy) / 4.5)));
    }

    std::size_t cells() const { return static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_); }
    bool has(std::size_t cell) const { return point_[cell] != 0; }

    void set(std::size_t cell, bool on) {
        point_[cell] = on ? 1 : 0;
        const int sign = on ? 1 : -1;
        const int cx = static_cast<int>(cell % static_cast<std::size_t>(size_)), cy = static_cast<int>(cell / static_cast<std::size_t>(size_));
        for (int dy = -kReach; dy <= kReach; ++dy)
            for (int dx = -kReach; dx <= kReach; ++dx) {
                const int x = (cx + dx + size_) % size_, y = (cy + dy + size_) % size_;
                energy_[static_cast<std::size_t>(y * size_ + x)] +=
                    sign * weight_[static_cast<std::size_t>((dy + kReach) * kDiameter + dx + kReach)];
            }
    }

    // The point with the most close neighbours; the first in row order on a tie.
    std::size_t tightestCluster() const { return extreme(true, [](std::int32_t a, std::int32_t b) { return a > b; }); }
    // The empty cell farthest from the points; the first in row order on a tie.
    std::size_t largestVoid() const { return extreme(false, [](std::int32_t a, std::int32_t b) { return a < b; }); }

private:
    // The Gaussian is below 1/65536 of its peak beyond 6 cells.
    static constexpr int kReach = 6;
    static constexpr int kDiameter = 2 * kReach + 1;

    template <typename Better>
    std::size_t extreme(bool among, Better better) const {
        std::size_t found = cells();
        for (std::size_t c = 0; c < cells(); ++c)
            if ((point_[c] != 0) == among && (found == cells() || better(energy_[c], energy_[found]))) found = c;
        return found;
    }

    int size_;
    std::vector<std::uint8_t> point_;
    std::vector<std::int32_t> energy_;
    std::vector<std::int32_t> weight_;
};

// A tenth of the cells, scattered by a fixed number sequence, then moved
// one at a time from the tightest cluster to the largest void until the
// point moved would land where it came from (or, should the moves ever go
// round in a circle, once for every cell).
Pattern initialPattern(int size) {
    Pattern pattern(size);
    DitherGenerator scatter;
    for (std::size_t placed = 0; placed < pattern.cells() / 10;) {
        const std::size_t cell = scatter.Below(static_cast<std::uint32_t>(pattern.cells()));
        if (pattern.has(cell)) continue;
        pattern.set(cell, true);
        ++placed;
    }
    for (std::size_t moves = 0; moves < pattern.cells(); ++moves) {
        const std::size_t cluster = pattern.tightestCluster();
        pattern.set(cluster, false);
        const std::size_t hole = pattern.largestVoid();
        pattern.set(hole, true);
        if (hole == cluster) break;
    }
    return pattern;
}

}  // namespace

ThresholdMask MakeBlueNoiseMask(int size) {
    const Pattern initial = initialPattern(size);
    ThresholdMask mask{size, std::vector<std::uint16_t>(initial.cells())};
    std::size_t points = 0;
    for (std::size_t c = 0; c < initial.cells(); ++c) points += initial.has(c);

    // The initial points are ranked below their count by taking away the
    // tightest cluster each time; the remaining cells rank upward by filling
    // the largest void each time.
    Pattern shrinking = initial;
    for (std::size_t rank = points; rank-- > 0;) {
        const std::size_t cell = shrinking.tightestCluster();
        shrinking.set(cell, false);
        mask.rank[cell] = static_cast<std::uint16_t>(rank);
    }
    Pattern growing = initial;
    for (std::size_t rank = points; rank < growing.cells(); ++rank) {
        const std::size_t cell = growing.largestVoid();
        growing.set(cell, true);
        mask.rank[cell] = static_cast<std::uint16_t>(rank);
    }
    return mask;
}

const ThresholdMask& BlueNoiseMask() {
    static const ThresholdMask mask = MakeBlueNoiseMask(kBlueNoiseSize);
    return mask;
}

}  // namespace greyport
