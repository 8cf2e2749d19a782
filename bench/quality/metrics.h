#pragma once

#include <array>
#include <vector>

#include "raster/bitmap.h"
#include "raster/rect.h"

namespace greyport {

// A 240 x 120 picture of greys as real numbers, for measuring.
struct GreyField {
    int width = 0, height = 0;
    std::vector<double> grey;
    double at(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)]; }
};

// The pixels of an 8-bit picture as greys; with levels, each pixel is a
// screen level 0..3 and becomes its grey 0, 85, 170 or 255.
GreyField FieldOf(const Bitmap& b, bool levels);

// The blurs, sigma in pixels, at which the benchmark compares: from a
// little less to a little more than the eye's at reading distance, so that
// no method wins at one scale by losing at a finer one unseen.
inline constexpr std::array<double, 3> kSigmas = {0.7, 1.0, 1.5};
inline constexpr std::size_t kSigmaOne = 1;

// The Gaussian the blurs use, sampled at whole pixels from -4 sigma
// (rounded up) to +4 sigma and scaled to a sum of 1.
std::vector<double> GaussianKernel(double sigma);

// Gaussian blur with the given sigma in pixels (the kernel cut at 4 sigma),
// the picture's edge pixels repeated outward.
GreyField Blurred(const GreyField& f, double sigma);

// Root mean square difference over the rectangle.
double Rmse(const GreyField& a, const GreyField& b, const Rect& r);

// Mean structural similarity over the rectangle: local means, variances and
// covariance under an 11 x 11 Gaussian window of sigma 1.5, with the usual
// constants (0.01 x 255)² and (0.03 x 255)².
double Ssim(const GreyField& a, const GreyField& b, const Rect& r);

}  // namespace greyport
