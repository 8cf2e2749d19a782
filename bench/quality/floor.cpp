/*
 * Finds, for each blur in kSigmas, how small the blurred error of a four-level screen can be made,
 * by dithering the layout and then improving the screen with a search that uses the same Gaussian
 * as the measurement. FloorOf first looks for the figures in a text file named by a hash of the
 * layout, and only when that file is absent or incomplete runs the searches and writes it. The
 * name does not depend on the search or on kSigmas, so a cache folder has to be emptied when
 * either changes.
 */
#include "floor.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <vector>

#include "pipeline/error_diffusion.h"
#include "pipeline/seen_error_search.h"
#include "pipeline/tone.h"

namespace greyport {

namespace {

// The line profile of the Gaussian's autocorrelation as the search takes it:
// 1024 x p(d), rounded, out to the last d that does not round to 0.
std::vector<std::int64_t> profileOf(double sigma) {
    const std::vector<double> k = GaussianKernel(sigma);
    const int reach = static_cast<int>(k.size() / 2);
    std::vector<std::int64_t> profile;
    // A kernel reaching 3 pixels each way overlaps its shifted copy up to a distance of 6, hence
    // twice the reach. The profile is symmetric, so negative distances are left out. At sigma 0.7
    // the first entry is 419.
    for (int d = 0; d <= 2 * reach; ++d) {
        double p = 0;
        for (int i = -reach; i + d <= reach; ++i)
            p += k[static_cast<std::size_t>(i + reach)] * k[static_cast<std::size_t>(i + d + reach)];
        const std::int64_t rounded = std::llround(1024 * p);
        // The overlap shrinks with distance, so everything after the first zero would round to
        // zero as well.
        if (rounded == 0) break;
        profile.push_back(rounded);
    }
    return profile;
}

double searchedRmse(const Bitmap& layout, const Rect& r, double sigma) {
    const std::array<std::uint8_t, 256> tone = ToneTable(128, 128);  // every grey to itself
    Bitmap screen = layout;
    DitherGenerator unused;
    const LevelGreys even = GreysOfLevels({});
    DiffuseFloydSteinberg({layout, screen, tone, true, unused, even});
    const std::vector<std::int64_t> profile = profileOf(sigma);
    const std::array<EyeTerm, 1> terms = {{{1, profile}}};
    // The largest int as the limit leaves the search to end by itself, when no change helps.
    SearchSeenError(layout, screen, tone, even, EyeWeights{terms}, std::numeric_limits<int>::max());
    return Rmse(Blurred(FieldOf(screen, true), sigma), Blurred(FieldOf(layout, false), sigma), r);
}

// FNV-1a of the layout's size and pixels, as 16 hex digits.
std::string keyOf(const Bitmap& layout) {
    std::uint64_t hash = 14695981039346656037u;
    const auto mix = [&](std::uint8_t byte) { hash = (hash ^ byte) * 1099511628211u; };
    // The sides are mixed in before the pixels, so that a 2 x 8 and a 4 x 4 picture with the same
    // bytes get different keys.
    for (const int side : {layout.width(), layout.height()})
        for (int shift = 0; shift < 32; shift += 8) mix(static_cast<std::uint8_t>(side >> shift));
    for (int y = 0; y < layout.height(); ++y)
        for (int x = 0; x < layout.width(); ++x) mix(layout.ScanLine(y)[x]);
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
    return key;
}

}  // namespace

Floor FloorOf(const Bitmap& layout, const Rect& r, const std::string& cacheFolder) {
    const std::string cached = cacheFolder.empty() ? "" : cacheFolder + "/" + keyOf(layout) + ".txt";
    Floor floor{};
    if (!cached.empty()) {
        std::ifstream in(cached);
        bool complete = static_cast<bool>(in);
        // A missing, short or unreadable file clears complete. Values already read do no harm,
        // since the loop below overwrites every entry.
        for (double& rmse : floor) complete = complete && static_cast<bool>(in >> rmse);
        if (complete) return floor;
    }
    for (std::size_t k = 0; k < kSigmas.size(); ++k) floor[k] = searchedRmse(layout, r, kSigmas[k]);
    if (!cached.empty()) {
        std::filesystem::create_directories(cacheFolder);
        std::ofstream out(cached);
        // Seventeen significant digits bring a double back exactly, so a cached floor equals a
        // computed one.
        out.precision(17);
        for (const double rmse : floor) out << rmse << '\n';
    }
    return floor;
}

}  // namespace greyport
