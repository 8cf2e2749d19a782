/*
 * Turns bitmaps into fields of real numbers and measures how far two of them differ, by root mean
 * square or by structural similarity. Both blurring and similarity rest on one separable
 * convolution, which always covers the whole field; the rectangle limits only which pixels are
 * averaged. Pixels just outside it therefore still influence the results near its edges.
 */
#include "metrics.h"

#include <algorithm>
#include <cmath>

namespace greyport {

namespace {

std::vector<double> gaussian(double sigma, int reach) {
    std::vector<double> k(static_cast<std::size_t>(2 * reach + 1));
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) sum += k[static_cast<std::size_t>(i + reach)] = std::exp(-i * i / (2 * sigma * sigma));
    // Dividing by the sum keeps flat areas at their grey after a blur, although the tails are cut
    // off.
    for (double& w : k) w /= sum;
    return k;
}

// Separable convolution with the kernel, edges repeated.
GreyField convolve(const GreyField& f, const std::vector<double>& k) {
    // The kernel must have an odd length, with its centre at this index. Rows are filtered first
    // and columns then read that result, which costs two short passes instead of a full square
    // window per pixel. With a reach of 3, the pixel at x = 0 reads column 0 four times.
    const int reach = static_cast<int>(k.size() / 2);
    GreyField across = f, down = f;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            double s = 0;
            for (int i = -reach; i <= reach; ++i) s += k[static_cast<std::size_t>(i + reach)] * f.at(std::clamp(x + i, 0, f.width - 1), y);
            across.grey[static_cast<std::size_t>(y * f.width + x)] = s;
        }
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            double s = 0;
            for (int i = -reach; i <= reach; ++i)
                s += k[static_cast<std::size_t>(i + reach)] * across.at(x, std::clamp(y + i, 0, f.height - 1));
            down.grey[static_cast<std::size_t>(y * f.width + x)] = s;
        }
    return down;
}

GreyField product(const GreyField& a, const GreyField& b) {
    GreyField p = a;
    for (std::size_t i = 0; i < p.grey.size(); ++i) p.grey[i] = a.grey[i] * b.grey[i];
    return p;
}

}  // namespace

GreyField FieldOf(const Bitmap& b, bool levels) {
    GreyField f{b.width(), b.height(), {}};
    f.grey.reserve(static_cast<std::size_t>(b.width() * b.height()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) f.grey.push_back(b.ScanLine(y)[x] * (levels ? 85.0 : 1.0));
    return f;
}

// Sigma 0.7 reaches ceil(2.8) = 3 pixels, giving 7 weights.
std::vector<double> GaussianKernel(double sigma) { return gaussian(sigma, static_cast<int>(std::ceil(4 * sigma))); }

GreyField Blurred(const GreyField& f, double sigma) {
    return convolve(f, GaussianKernel(sigma));
}

// The rectangle must not be empty, since its area is the divisor.
double Rmse(const GreyField& a, const GreyField& b, const Rect& r) {
    double sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) sum += (a.at(x, y) - b.at(x, y)) * (a.at(x, y) - b.at(x, y));
    return std::sqrt(sum / (static_cast<double>(r.width()) * r.height()));
}

double Ssim(const GreyField& a, const GreyField& b, const Rect& r) {
    const std::vector<double> window = gaussian(1.5, 5);
    const GreyField ma = convolve(a, window), mb = convolve(b, window);
    const GreyField aa = convolve(product(a, a), window), bb = convolve(product(b, b), window),
                    ab = convolve(product(a, b), window);
    const double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255);
    double sum = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const double mx = ma.at(x, y), my = mb.at(x, y);
            // Variance is the mean of the squares less the square of the mean, and covariance
            // likewise. Equal fields make numerator and denominator the same, so the pixel scores
            // 1, and c1 and c2 keep the division defined where both fields are black or flat.
            const double vx = aa.at(x, y) - mx * mx, vy = bb.at(x, y) - my * my, cxy = ab.at(x, y) - mx * my;
            sum += ((2 * mx * my + c1) * (2 * cxy + c2)) / ((mx * mx + my * my + c1) * (vx + vy + c2));
        }
    return sum / (static_cast<double>(r.width()) * r.height());
}

}  // namespace greyport
