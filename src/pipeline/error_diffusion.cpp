#include "pipeline/error_diffusion.h"

#include <algorithm>
#include <vector>

namespace greyport {

namespace {

// dx is counted in the direction of the scan, dy downward.
struct Share {
    int dx, dy, weight;
};

// The shares of a pixel's error, in 1/divisor; `passed` of the error's
// divisor parts go on (all of them, except in Atkinson's kernel). The first
// share is always the next pixel's.
template <std::size_t N>
struct Kernel {
    int divisor;
    int passed;
    std::array<Share, N> shares;
};

constexpr Kernel<4> kFloydSteinberg{16, 16, {{{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}}};
constexpr Kernel<6> kAtkinson{8, 6, {{{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}}}};
constexpr Kernel<12> kJarvis{48,
                             48,
                             {{{1, 0, 7}, {2, 0, 5},                                               //
                               {-2, 1, 3}, {-1, 1, 5}, {0, 1, 7}, {1, 1, 5}, {2, 1, 3},            //
                               {-2, 2, 1}, {-1, 2, 3}, {0, 2, 5}, {1, 2, 3}, {2, 2, 1}}}};
constexpr Kernel<12> kStucki{42,
                             42,
                             {{{1, 0, 8}, {2, 0, 4},                                               //
                               {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2},            //
                               {-2, 2, 1}, {-1, 2, 2}, {0, 2, 4}, {1, 2, 2}, {2, 2, 1}}}};
constexpr Kernel<7> kBurkes{32,
                            32,
                            {{{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}}};
constexpr Kernel<10> kSierra{32,
                             32,
                             {{{1, 0, 5}, {2, 0, 3},                                               //
                               {-2, 1, 2}, {-1, 1, 4}, {0, 1, 5}, {1, 1, 4}, {2, 1, 2},            //
                               {-1, 2, 2}, {0, 2, 3}, {1, 2, 2}}}};
constexpr Kernel<7> kSierraTwoRow{16,
                                  16,
                                  {{{1, 0, 4}, {2, 0, 3}, {-2, 1, 1}, {-1, 1, 2}, {0, 1, 3}, {1, 1, 2}, {2, 1, 1}}}};
constexpr Kernel<3> kSierraLite{4, 4, {{{1, 0, 2}, {-1, 1, 1}, {0, 1, 1}}}};

// The kernels reach at most two pixels sideways and two rows down. The
// error rows have kReach spare cells at either end for the shares that fall
// off the sides.
constexpr int kReach = 2;
using ErrorRows = std::array<std::vector<int>, kReach + 1>;

// The lowest sum 2w of each level from 1 up: the sum of its grey and the
// grey below, so that the nearest grey wins and halves round up.
using LevelFloors = std::array<int, 3>;
LevelFloors floorsOf(const LevelGreys& greys) {
    return {greys[0] + greys[1], greys[1] + greys[2], greys[2] + greys[3]};
}

int nearestLevel(int w, const LevelFloors& floors) {
    return (2 * w >= floors[0]) + (2 * w >= floors[1]) + (2 * w >= floors[2]);
}

// The kernel is a template argument so that its divisions by a constant
// compile to multiplications.
template <const auto& kernel>
void spread(ErrorRows& errors, int y, int x, int step, int error) {
    const int passed = error * kernel.passed / kernel.divisor;
    int others = 0;
    for (std::size_t i = 1; i < kernel.shares.size(); ++i) {
        const Share& s = kernel.shares[i];
        const int part = error * s.weight / kernel.divisor;
        errors[static_cast<std::size_t>((y + s.dy) % (kReach + 1))][static_cast<std::size_t>(kReach + x + step * s.dx)] += part;
        others += part;
    }
    const Share& next = kernel.shares[0];
    errors[static_cast<std::size_t>((y + next.dy) % (kReach + 1))][static_cast<std::size_t>(kReach + x + step * next.dx)] +=
        passed - others;
}

template <const auto& kernel>
void diffuse(const DitherJob& job) {
    // Bound once: the writes to the screen's bytes could otherwise be taken
    // to change the job and make every pixel read it again.
    const Bitmap& layout = job.layoutbitmap;
    Bitmap& screen = job.screen;
    const std::array<std::uint8_t, 256>& tone = job.tone;
    const bool serpentine = job.serpentine;
    const LevelGreys greys = job.greys;
    const LevelFloors floors = floorsOf(greys);
    const int width = layout.width();
    ErrorRows errors;
    for (auto& row : errors) row.assign(static_cast<std::size_t>(width + 2 * kReach), 0);
    for (int y = 0; y < layout.height(); ++y) {
        const std::uint8_t* src = layout.ScanLine(y);
        std::uint8_t* dst = screen.ScanLine(y);
        auto& received = errors[static_cast<std::size_t>(y % (kReach + 1))];
        const bool backwards = serpentine && (y & 1);
        const int step = backwards ? -1 : 1;
        for (int i = 0, x = backwards ? width - 1 : 0; i < width; ++i, x += step) {
            const int w = tone[src[x]] + received[static_cast<std::size_t>(kReach + x)];
            const int level = nearestLevel(w, floors);
            dst[x] = static_cast<std::uint8_t>(level);
            spread<kernel>(errors, y, x, step, w - greys[static_cast<std::size_t>(level)]);
        }
        // This row of errors is used up; it comes back as the row kReach + 1 below.
        std::fill(received.begin(), received.end(), 0);
    }
}

}  // namespace

void DiffuseFloydSteinberg(const DitherJob& job) { diffuse<kFloydSteinberg>(job); }
void DiffuseAtkinson(const DitherJob& job) { diffuse<kAtkinson>(job); }
void DiffuseJarvis(const DitherJob& job) { diffuse<kJarvis>(job); }
void DiffuseStucki(const DitherJob& job) { diffuse<kStucki>(job); }
void DiffuseBurkes(const DitherJob& job) { diffuse<kBurkes>(job); }
void DiffuseSierra(const DitherJob& job) { diffuse<kSierra>(job); }
void DiffuseSierraTwoRow(const DitherJob& job) { diffuse<kSierraTwoRow>(job); }
void DiffuseSierraLite(const DitherJob& job) { diffuse<kSierraLite>(job); }

}  // namespace greyport
