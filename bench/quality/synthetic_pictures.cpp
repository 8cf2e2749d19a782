/*
 * Makes the benchmark's test pictures from formulas and the tiny font, so they come out the same
 * without picture files. Each maker goes through picture(), which asks a function for the grey at
 * every pixel; text() starts from a white one and draws over it.
 */
#include "synthetic_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "tiny_font.h"

namespace greyport {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 500;

// grey must return 0..255, as the cast would wrap other values.
Bitmap picture(const std::function<int(int, int)>& grey) {
    Bitmap b;
    b.setSize(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) b.ScanLine(y)[x] = static_cast<std::uint8_t>(grey(x, y));
    return b;
}

Bitmap ramp() {
    // Adding half the divisor rounds to nearest: x = 2 gives (510 + 499) / 999 = 1, where plain
    // division gives 0.
    return picture([](int x, int) { return (x * 255 + (kWidth - 1) / 2) / (kWidth - 1); });
}

// cos(a r²) has the local frequency a r / pi cycles a pixel, which reaches
// the source's limit of 1/2 at the corners.
Bitmap zonePlate() {
    const double corner = std::hypot(kWidth / 2.0, kHeight / 2.0);
    const double a = std::numbers::pi / (2.0 * corner);
    return picture([a](int x, int y) {
        const double dx = x + 0.5 - kWidth / 2.0, dy = y + 0.5 - kHeight / 2.0;
        return static_cast<int>(std::lround(127.5 + 127.5 * std::cos(a * (dx * dx + dy * dy))));
    });
}

Bitmap text() {
    Bitmap b = picture([](int, int) { return 255; });
    int y = 20;
    for (const int scale : {10, 6, 4, 3}) {
        DrawText(b, 20, y, scale, "GREYPORT 240X120", 0);
        DrawText(b, 20, y + 9 * scale, scale, "QUICK BROWN FOX", 0);
        y += 20 * scale;
    }
    return b;
}

Bitmap disc() {
    return picture([](int x, int y) {
        // Doubled coordinates keep pixel centres whole, so 400 here is a radius of 200 pixels.
        const int dx = 2 * x + 1 - kWidth, dy = 2 * y + 1 - kHeight;
        return dx * dx + dy * dy < 400 * 400 ? 0 : 255;
    });
}

}  // namespace

std::vector<NamedPicture> SyntheticPictures() {
    std::vector<NamedPicture> pictures;
    pictures.push_back({"ramp", ramp()});
    pictures.push_back({"zone plate", zonePlate()});
    pictures.push_back({"text", text()});
    pictures.push_back({"disc", disc()});
    return pictures;
}

}  // namespace greyport
