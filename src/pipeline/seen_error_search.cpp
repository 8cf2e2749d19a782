#include "pipeline/seen_error_search.h"

#include <algorithm>
#include <vector>

namespace greyport {

namespace {

struct Neighbour {
    int dx, dy;
};
constexpr std::array<Neighbour, 8> kNeighbours = {
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// A pass looks again only at the runs of kRun pixels of a row that a change
// has come near since it last looked at them: a pixel whose own and whose
// neighbours' levels and sums are as they were still has no change to make.
constexpr int kRun = 8;

// The screen's levels and, for every pixel m, the sum over n of e(n) c(n - m)
// (half the seen error's change per unit of error at m), both with a margin
// of the eye's reach on every side so that a change's reach never needs
// clipping.
class Search {
public:
    Search(const Bitmap& layout, const Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
           const LevelGreys& greys, const EyeWeights& eye)
        : greys_(greys),
          width_(layout.width()),
          height_(layout.height()),
          reach_(eye.reach()),
          side_(2 * reach_ + 1),
          stride_(static_cast<std::size_t>(width_ + 2 * reach_)),
          runs_((width_ + kRun - 1) / kRun),
          weights_(static_cast<std::size_t>(side_ * side_)),
          self_(eye.at(0, 0)),
          level_(stride_ * static_cast<std::size_t>(height_ + 2 * reach_), 0),
          seen_(level_.size(), 0),
          stale_(static_cast<std::size_t>(runs_ * height_), 1) {
        for (int dy = -reach_; dy <= reach_; ++dy)
            for (int dx = -reach_; dx <= reach_; ++dx)
                weights_[static_cast<std::size_t>((dy + reach_) * side_ + dx + reach_)] = eye.at(dx, dy);
        std::vector<std::int64_t> errors(static_cast<std::size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const int level = screen.ScanLine(y)[x];
                level_[at(x, y)] = static_cast<std::uint8_t>(level);
                errors[index(x, y)] = greyOf(level) - tone[layout.ScanLine(y)[x]];
            }
        for (const EyeTerm& term : eye.terms) addSums(term, errors);
    }

    // One pass in scan order; whether it changed anything.
    bool Pass() {
        bool changed = false;
        for (int y = 0; y < height_; ++y)
            for (int run = 0; run < runs_; ++run) {
                std::uint8_t& stale = stale_[static_cast<std::size_t>(y * runs_ + run)];
                if (!stale) continue;
                stale = 0;
                for (int x = run * kRun; x < std::min(width_, (run + 1) * kRun); ++x) changed |= improve(x, y);
            }
        return changed;
    }

    void store(Bitmap& screen) const {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) screen.ScanLine(y)[x] = level_[at(x, y)];
    }

private:
    std::size_t at(int x, int y) const {
        return static_cast<std::size_t>(y + reach_) * stride_ + static_cast<std::size_t>(x + reach_);
    }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }
    int greyOf(int level) const { return greys_[static_cast<std::size_t>(level)]; }

    std::int64_t weight(int dx, int dy) const {
        return weights_[static_cast<std::size_t>((dy + reach_) * side_ + dx + reach_)];
    }

    // Adds one term's share of every pixel's sum, across then down: the same
    // whole numbers spread() would add, error by error, at a fraction of the
    // cost.
    void addSums(const EyeTerm& term, const std::vector<std::int64_t>& errors) {
        const int r = static_cast<int>(term.profile.size()) - 1;
        std::vector<std::int64_t> across(errors.size(), 0);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                for (int dx = std::max(-r, -x); dx <= std::min(r, width_ - 1 - x); ++dx)
                    across[index(x, y)] += term.along(dx) * errors[index(x + dx, y)];
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                std::int64_t sum = 0;
                for (int dy = std::max(-r, -y); dy <= std::min(r, height_ - 1 - y); ++dy)
                    sum += term.along(dy) * across[index(x, y + dy)];
                seen_[at(x, y)] += term.weight * sum;
            }
    }

    // Adds an error of `amount` greys at (x, y) to every pixel's sum, and
    // marks the runs whose pixels or neighbours that reaches.
    void spread(int x, int y, int amount) {
        const std::int64_t* c = weights_.data();
        std::int64_t* row = &seen_[at(x - reach_, y - reach_)];
        for (int dy = 0; dy < side_; ++dy, row += stride_, c += side_)
            for (int dx = 0; dx < side_; ++dx) row[dx] += amount * c[dx];
        const int near = reach_ + 1;
        const int firstRun = std::max(0, x - near) / kRun, lastRun = std::min(width_ - 1, x + near) / kRun;
        for (int v = std::max(0, y - near); v <= std::min(height_ - 1, y + near); ++v)
            for (int run = firstRun; run <= lastRun; ++run) stale_[static_cast<std::size_t>(v * runs_ + run)] = 1;
    }

    void raise(int x, int y, int steps) {
        std::uint8_t& level = level_[at(x, y)];
        const int before = level;
        level = static_cast<std::uint8_t>(level + steps);
        spread(x, y, greyOf(level) - greyOf(before));
    }

    // Makes the change at (x, y) that lowers the seen error most, if any
    // does. Raising m's grey by a changes it by 2 a s(m) + a² c(0); exchanging
    // the levels of m and a neighbour n, a = grey(n) - grey(m), by
    // 2 a (s(m) - s(n)) + 2 a² (c(0) - c(n - m)).
    bool improve(int x, int y) {
        const std::size_t m = at(x, y);
        const int level = level_[m];
        std::int64_t best = 0;
        int bestSteps = 0;
        const Neighbour* bestNeighbour = nullptr;
        for (int to = 0; to < 4; ++to) {
            const std::int64_t a = greyOf(to) - greyOf(level);
            const std::int64_t change = 2 * a * seen_[m] + a * a * self_;
            if (to != level && change < best) best = change, bestSteps = to - level;
        }
        for (const Neighbour& d : kNeighbours) {
            if (x + d.dx < 0 || x + d.dx >= width_ || y + d.dy < 0 || y + d.dy >= height_) continue;
            const std::size_t n = at(x + d.dx, y + d.dy);
            const std::int64_t a = greyOf(level_[n]) - greyOf(level);
            const std::int64_t change = 2 * a * (seen_[m] - seen_[n]) + 2 * a * a * (self_ - weight(d.dx, d.dy));
            if (a != 0 && change < best) best = change, bestSteps = level_[n] - level, bestNeighbour = &d;
        }
        if (bestSteps == 0) return false;
        raise(x, y, bestSteps);
        if (bestNeighbour) raise(x + bestNeighbour->dx, y + bestNeighbour->dy, -bestSteps);
        return true;
    }

    LevelGreys greys_;
    int width_, height_, reach_, side_;
    std::size_t stride_;
    int runs_;
    std::vector<std::int64_t> weights_;
    std::int64_t self_;
    std::vector<std::uint8_t> level_;
    std::vector<std::int64_t> seen_;
    std::vector<std::uint8_t> stale_;  // by row and run: whether to look again
};

}  // namespace

int SearchSeenError(const Bitmap& layout, Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
                    const LevelGreys& greys, const EyeWeights& eye, int maxPasses) {
    Search search(layout, screen, tone, greys, eye);
    int passes = 0;
    while (passes < maxPasses) {
        ++passes;
        if (!search.Pass()) break;
    }
    search.store(screen);
    return passes;
}

}  // namespace greyport
