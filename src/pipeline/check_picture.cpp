#include "pipeline/check_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "pipeline/calibration_picture.h"
#include "vocabulary/grey_images.h"
#include "raster/screen_geometry.h"

namespace greyport {

namespace {

constexpr int kLabelHeight = 9, kLabelTop = 2;
constexpr int kRampBottom = 44;
constexpr int kGroundTop = 104;
constexpr int kBallX = 60, kBallY = 76, kBallRadius = 26;

int rampGrey(int x) { return x * 255 / (kCheckHalfWidth - 1); }

// Light falls from the upper left and a little from the front: the ball's
// shade is the cosine between its surface and the light, on a dark floor
// of 24 so that its shadow side keeps some grey.
int ballGrey(int dx, int dy) {
    const double nx = dx / double(kBallRadius), ny = dy / double(kBallRadius);
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lit = std::max(0.0, (-0.48 * nx - 0.6 * ny + 0.64 * nz));
    return 24 + static_cast<int>(std::lround(231.0 * lit));
}

// A sky from light at the top to lighter at the horizon, a ground from
// mid grey at the horizon to dark at the bottom, and the ball.
int sceneGrey(int x, int y) {
    const int dx = x - kBallX, dy = y - kBallY;
    if (dx * dx + dy * dy < kBallRadius * kBallRadius) return ballGrey(dx, dy);
    if (y < kGroundTop) return 150 + (y - kRampBottom) * 90 / (kGroundTop - kRampBottom);
    return 120 - (y - kGroundTop) * 80 / (kScreenHeight - kGroundTop);
}

int halfGrey(int x, int y) {
    if (y < kLabelHeight) return 255;
    if (y < kRampBottom) return rampGrey(x);
    return sceneGrey(x, y);
}

std::string label(const ScreenGreys& greys) {
    return std::to_string(greys.level1) + "," + std::to_string(greys.level2);
}

}  // namespace

Bitmap CheckLayout(const ScreenGreys& left, const ScreenGreys& right) {
    GreyImages images;
    Bitmap& layout = images.layoutbitmap;
    for (int y = 0; y < kScreenHeight; ++y) {
        std::uint8_t* row = layout.ScanLine(y);
        for (int x = 0; x < kScreenWidth; ++x) row[x] = static_cast<std::uint8_t>(halfGrey(x % kCheckHalfWidth, y));
    }
    DrawSmallText(layout, label(left), kCheckHalfWidth / 2, kLabelTop, 0);
    DrawSmallText(layout, label(right), kCheckHalfWidth + kCheckHalfWidth / 2, kLabelTop, 0);
    return std::move(layout);
}

}  // namespace greyport
