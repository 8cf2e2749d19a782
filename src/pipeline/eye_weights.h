#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace greyport {

// How the eye weighs the screen's error, for the direct binary search. The
// eye sees the screen blurred; the seen error is the sum over all positions
// of the square of the blurred difference between the screen's greys and the
// picture's, which is the sum over every pair of pixels m, n of
// e(m) e(n) c(n - m): e the errors, c the autocorrelation of the blur.
//
// The blurs are Gaussians sampled at whole pixels, cut at four sigma and
// scaled to a sum of 1, as a screen is usually judged. A Gaussian is the
// same across and down, so its c(dx, dy) is p(|dx|) p(|dy|), p the
// autocorrelation of its line; a profile holds 1024 x p, rounded, from 0 out
// to the last distance that does not round to 0. Whole numbers, so that
// every machine finds the same dither.
struct EyeTerm {
    std::int64_t weight;
    std::span<const std::int64_t> profile;

    std::int64_t along(int d) const {
        d = d < 0 ? -d : d;
        return static_cast<std::size_t>(d) < profile.size() ? profile[static_cast<std::size_t>(d)] : 0;
    }
};

// An eye: c is the sum of its terms' weight x p(|dx|) p(|dy|), 0 beyond its
// reach (the longest profile's).
struct EyeWeights {
    std::span<const EyeTerm> terms;

    int reach() const {
        std::size_t longest = 1;
        for (const EyeTerm& t : terms) longest = t.profile.size() > longest ? t.profile.size() : longest;
        return static_cast<int>(longest) - 1;
    }

    std::int64_t at(int dx, int dy) const {
        std::int64_t c = 0;
        for (const EyeTerm& t : terms) c += t.weight * t.along(dx) * t.along(dy);
        return c;
    }
};

// Sigma 0.7 pixels: a close look.
inline constexpr std::array<std::int64_t, 4> kSigma07Profile = {419, 244, 54, 4};
// Sigma 1 pixel: reading distance.
inline constexpr std::array<std::int64_t, 6> kSigma10Profile = {289, 225, 106, 30, 5, 1};
// Sigma 1.5 pixels: a look from farther away.
inline constexpr std::array<std::int64_t, 8> kSigma15Profile = {193, 172, 123, 71, 33, 12, 4, 1};

inline constexpr std::array<EyeTerm, 1> kCloseTerms = {{{1, kSigma07Profile}}};
inline constexpr std::array<EyeTerm, 1> kReadingTerms = {{{1, kSigma10Profile}}};
// The seen error of the close look plus 6 times that of the far one: the
// far error is the smaller in greys, and at 1 : 6 (chosen on the quality
// benchmark's mate-backgrounds photographs, then checked on its other sets)
// the screen gains at sigma 0.7, 1 and 1.5 together.
inline constexpr std::array<EyeTerm, 2> kAllDistancesTerms = {{{1, kSigma07Profile}, {6, kSigma15Profile}}};

inline constexpr EyeWeights kCloseLook{kCloseTerms};
inline constexpr EyeWeights kReadingDistance{kReadingTerms};
inline constexpr EyeWeights kAllDistances{kAllDistancesTerms};

}  // namespace greyport
