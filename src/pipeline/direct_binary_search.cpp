#include "pipeline/direct_binary_search.h"

#include <vector>

#include "pipeline/error_diffusion.h"
#include "pipeline/eye_filter.h"

namespace greyport {

namespace {

// One pixel's change reaches the seen error this far: the filter's reach
// around it, and again around each pixel that reach takes in.
constexpr int kReach = 2 * kEyeFilterReach;
constexpr int kSide = 2 * kReach + 1;

constexpr std::int64_t eyeWeight(int dx, int dy) {
    dx = dx < 0 ? -dx : dx;
    dy = dy < 0 ? -dy : dy;
    if (dx > kEyeFilterReach || dy > kEyeFilterReach) return 0;
    return kEyeFilter[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
}

// The filter's autocorrelation, c(d) = sum over u of h(u) h(u + d), row by
// row from d = (-kReach, -kReach): the seen error is the sum over pairs of
// pixels of e(m) e(n) c(n - m).
constexpr std::array<std::int64_t, kSide * kSide> autocorrelation() {
    std::array<std::int64_t, kSide * kSide> c{};
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            std::int64_t sum = 0;
            for (int v = -kEyeFilterReach; v <= kEyeFilterReach; ++v)
                for (int u = -kEyeFilterReach; u <= kEyeFilterReach; ++u) sum += eyeWeight(u, v) * eyeWeight(u + dx, v + dy);
            c[static_cast<std::size_t>((dy + kReach) * kSide + dx + kReach)] = sum;
        }
    return c;
}

constexpr std::array<std::int64_t, kSide * kSide> kAutocorrelation = autocorrelation();
constexpr std::int64_t kSelf = kAutocorrelation[static_cast<std::size_t>(kReach * kSide + kReach)];

constexpr std::int64_t correlation(int dx, int dy) {
    return kAutocorrelation[static_cast<std::size_t>((dy + kReach) * kSide + dx + kReach)];
}

struct Neighbour {
    int dx, dy;
};
constexpr std::array<Neighbour, 8> kNeighbours = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// The screen's levels and, for every pixel m, the sum over n of e(n) c(n - m)
// (half the seen error's change per unit of error at m), both with kReach
// cells of margin on every side so that a change's reach never needs
// clipping.
class Search {
public:
    Search(const Bitmap& layout, const Bitmap& screen, const std::array<std::uint8_t, 256>& tone)
        : width_(layout.width()),
          height_(layout.height()),
          stride_(static_cast<std::size_t>(width_ + 2 * kReach)),
          level_(stride_ * static_cast<std::size_t>(height_ + 2 * kReach), 0),
          seen_(level_.size(), 0) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const int level = screen.ScanLine(y)[x];
                level_[at(x, y)] = static_cast<std::uint8_t>(level);
                spread(at(x, y), 85 * level - tone[layout.ScanLine(y)[x]]);
            }
    }

    // One pass in scan order; whether it changed anything.
    bool Pass() {
        bool changed = false;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) changed |= improve(x, y);
        return changed;
    }

    void store(Bitmap& screen) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) screen.ScanLine(y)[x] = level_[at(x, y)];
    }

private:
    std::size_t at(int x, int y) const {
        return static_cast<std::size_t>(y + kReach) * stride_ + static_cast<std::size_t>(x + kReach);
    }

    // Adds an error of `amount` greys at m to every pixel's correlation.
    void spread(std::size_t m, int amount) {
        const std::int64_t* c = kAutocorrelation.data();
        std::int64_t* row = &seen_[m - static_cast<std::size_t>(kReach) * stride_ - kReach];
        for (int dy = 0; dy < kSide; ++dy, row += stride_, c += kSide)
            for (int dx = 0; dx < kSide; ++dx) row[dx] += amount * c[dx];
    }

    void raise(std::size_t m, int steps) {
        level_[m] = static_cast<std::uint8_t>(level_[m] + steps);
        spread(m, 85 * steps);
    }

    // Makes the change at (x, y) that lowers the seen error most, if any
    // does. Raising m by a greys changes it by 2 a s(m) + a² c(0); exchanging
    // the levels of m and a neighbour n, a = grey(n) - grey(m), by
    // 2 a (s(m) - s(n)) + 2 a² (c(0) - c(n - m)).
    bool improve(int x, int y) {
        const std::size_t m = at(x, y);
        const int level = level_[m];
        std::int64_t best = 0;
        int bestSteps = 0;
        const Neighbour* bestNeighbour = nullptr;
        for (int to = 0; to < 4; ++to) {
            const std::int64_t a = 85 * (to - level);
            const std::int64_t change = 2 * a * seen_[m] + a * a * kSelf;
            if (to != level && change < best) best = change, bestSteps = to - level;
        }
        for (const Neighbour& d : kNeighbours) {
            if (x + d.dx < 0 || x + d.dx >= width_ || y + d.dy < 0 || y + d.dy >= height_) continue;
            const std::size_t n = at(x + d.dx, y + d.dy);
            const std::int64_t a = 85 * (level_[n] - level);
            const std::int64_t change = 2 * a * (seen_[m] - seen_[n]) + 2 * a * a * (kSelf - correlation(d.dx, d.dy));
            if (a != 0 && change < best) best = change, bestSteps = level_[n] - level, bestNeighbour = &d;
        }
        if (bestSteps == 0) return false;
        raise(m, bestSteps);
        if (bestNeighbour) raise(at(x + bestNeighbour->dx, y + bestNeighbour->dy), -bestSteps);
        return true;
    }

    int width_, height_;
    std::size_t stride_;
    std::vector<std::uint8_t> level_;
    std::vector<std::int64_t> seen_;
};

}  // namespace

void DitherByDirectSearch(const DitherJob& job) {
    DiffuseFloydSteinberg({job.layoutbitmap, job.screen, job.tone, true, job.generator});
    Search search(job.layoutbitmap, job.screen, job.tone);
    for (int pass = 0; pass < kSearchPasses; ++pass)
        if (!search.Pass()) break;
    search.store(job.screen);
}

}  // namespace greyport
