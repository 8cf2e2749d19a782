/*
 * Paints the two-field calibration screen and converts a patch number back into the grey it shows.
 * DrawCalibration fills one field at a time, then for each patch takes the place from
 * CalibrationPatchRect and the grey from PatchGrey, and hands both to drawPatch and DrawSmallText.
 * Drawing and reading back share PatchGrey, so a chosen number means the grey drawn only if the
 * same CalibrationSteps is passed to both.
 */
#include "pipeline/calibration_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "pipeline/blue_noise.h"
#include "raster/screen_geometry.h"

namespace greyport {

namespace {

constexpr int kBlackLevel = 0, kWhiteLevel = 3;
constexpr int kPatchWidth = 15, kPatchHeight = 17;
constexpr int kPerRow = 8;
// The eighth patch starts at 8 + 7 * 30 = 218 and ends before 233, inside the 240 columns.
constexpr int kColumnPitch = 30, kFirstColumn = 8;  // 8 patches with 15 pixels of field between
// In a band of 60 rows the numbers start at rows 3 and 32 and the patches at 10 and 39, so the
// second row of patches ends before row 56.
constexpr int kRowPitch = 29, kFirstNumberRow = 3, kNumberToPatch = 7;
constexpr int kBandHeight = kScreenHeight / 2;

// Digits 3 pixels wide and 5 high, a row a 3-bit number, the left pixel
// the highest bit; then the comma.
constexpr int kDigitWidth = 3, kDigitHeight = 5;
constexpr std::array<std::uint8_t, kDigitHeight> kComma = {0, 0, 0, 2, 2};
constexpr std::array<std::array<std::uint8_t, kDigitHeight>, 10> kDigits = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 3, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 1, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};

int bandTop(int level) { return (level - 1) * kBandHeight; }

void fill(Bitmap& screen, const Rect& r, int level) {
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(screen.ScanLine(y) + r.left, screen.ScanLine(y) + r.right, static_cast<std::uint8_t>(level));
}

// Takes digits and the comma only; another character would index outside kDigits.
const std::array<std::uint8_t, kDigitHeight>& glyphOf(char c) {
    return c == ',' ? kComma : kDigits[static_cast<std::size_t>(c - '0')];
}

// Exactly `grey` of the patch's 255 pixels white: those whose places in
// the blue-noise mask, tiled from the screen's corner, rank lowest.
void drawPatch(Bitmap& screen, const Rect& r, int grey) {
    const ThresholdMask& mask = BlueNoiseMask();
    std::vector<int> order(static_cast<std::size_t>(r.width() * r.height()));
    std::iota(order.begin(), order.end(), 0);
    const auto rankOf = [&](int i) {
        const int x = r.left + i % r.width(), y = r.top + i / r.width();
        return mask.rank[static_cast<std::size_t>((y % mask.size) * mask.size + x % mask.size)];
    };
    // Sorting by rank, rather than comparing each rank with a threshold, makes the white count
    // exact wherever the patch lies on the mask.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rankOf(a) < rankOf(b); });
    for (std::size_t n = 0; n < order.size(); ++n) {
        const int i = order[n];
        const int level = n < static_cast<std::size_t>(grey) ? kWhiteLevel : kBlackLevel;
        screen.setPixel(r.left + i % r.width(), r.top + i / r.width(), level);
    }
}

}  // namespace

void DrawSmallText(Bitmap& screen, std::string_view text, int centreX, int top, int level) {
    // Each glyph takes 4 columns, less the gap after the last: "170" is 11 wide and starts 5 left
    // of centreX.
    const int width = static_cast<int>(text.size()) * (kDigitWidth + 1) - 1;
    int left = centreX - width / 2;
    for (const char c : text) {
        const auto& rows = glyphOf(c);
        for (int dy = 0; dy < kDigitHeight; ++dy)
            for (int dx = 0; dx < kDigitWidth; ++dx)
                if (rows[static_cast<std::size_t>(dy)] & (4 >> dx)) screen.setPixel(left + dx, top + dy, level);
        left += kDigitWidth + 1;
    }
}

CalibrationSteps FineCalibration(const ScreenGreys& around) {
    constexpr int kBelow = kFineCalibrationStep * (kCalibrationPatches / 2 - 1);
    constexpr int kAbove = kFineCalibrationStep * (kCalibrationPatches / 2);
    // With 7 steps below the middle and 8 above, the middle stays within 15 .. 238: 250 becomes
    // 238, and its patches run from 224 to 254.
    const auto inside = [](int grey) { return std::clamp(grey, 1 + kBelow, 254 - kAbove); };
    return {{inside(around.level1), inside(around.level2)}, kFineCalibrationStep, true};
}

int PatchGrey(const CalibrationSteps& steps, int level, int number) {
    const int middle = level == 1 ? steps.middle.level1 : steps.middle.level2;
    // Patch 1 lies 7 steps below the middle and patch 16 lies 8 above.
    return middle + steps.step * (number - kCalibrationPatches / 2);
}

int CalibrationGrey(int level, int number) { return PatchGrey(kCoarseCalibration, level, number); }

Rect CalibrationPatchRect(int level, int number) {
    const int column = (number - 1) % kPerRow, row = (number - 1) / kPerRow;
    const int left = kFirstColumn + column * kColumnPitch;
    const int top = bandTop(level) + kFirstNumberRow + row * kRowPitch + kNumberToPatch;
    return {left, top, left + kPatchWidth, top + kPatchHeight};
}

void DrawCalibration(Bitmap& screen, const CalibrationSteps& steps) {
    for (const int level : {1, 2}) {
        // The field goes first, since it covers the whole band and would wipe out patches and
        // numbers already drawn.
        fill(screen, {0, bandTop(level), kScreenWidth, bandTop(level) + kBandHeight}, level);
        // Light numbers on the darker field, dark ones on the lighter.
        const int ink = level == 1 ? kWhiteLevel : kBlackLevel;
        for (int number = 1; number <= kCalibrationPatches; ++number) {
            const Rect patch = CalibrationPatchRect(level, number);
            const int grey = PatchGrey(steps, level, number);
            drawPatch(screen, patch, grey);
            DrawSmallText(screen, std::to_string(steps.labelledByGrey ? grey : number), patch.left + kPatchWidth / 2,
                          patch.top - kNumberToPatch, ink);
        }
    }
}

}  // namespace greyport
