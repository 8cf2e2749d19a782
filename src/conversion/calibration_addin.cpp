#include "conversion/calibration_addin.h"

#include <algorithm>
#include <cstdlib>

#include "addin/addin_file.h"
#include "conversion/screen_greys_text.h"
#include "pipeline/grey_images.h"
#include "pipeline/icon.h"
#include "raster/canvas.h"

namespace greyport {

std::vector<std::uint8_t> CalibrationAddin() {
    GreyImages images;
    DrawCalibration(images.screen);
    Canvas icon(images.ico);
    DrawIcon(icon, images.screen);
    return AssembleAddin(kCalibrationTitle, kCalibrationDescription, images.ico, images.screen);
}

std::string CalibrationReadingText() {
    const auto greyOf = [](int level) {
        return std::to_string(CalibrationGrey(level, 0)) + " + " + std::to_string(kCalibrationStep) + " x N";
    };
    return "Open the calibration add-in on the organiser at the screen contrast you use. Its top half is a field "
           "of grey level 1, its bottom half of level 2, each with " +
           std::to_string(kCalibrationPatches) +
           " numbered patches of black and white dots. Hold it at arm's length and find on each half the patch "
           "that blends best into the field around it, its border all but gone. Those two patches give the "
           "screen's greys: on the top half patch N is grey " +
           greyOf(1) + ", on the bottom half " + greyOf(2) + " (patch 8 on each is the even grey, 85 or 170).";
}

std::optional<ScreenGreys> GreysOfPatches(int level1Patch, int level2Patch) {
    for (const int number : {level1Patch, level2Patch})
        if (number < 1 || number > kCalibrationPatches) return std::nullopt;
    const ScreenGreys greys{CalibrationGrey(1, level1Patch), CalibrationGrey(2, level2Patch)};
    if (greys.level1 >= greys.level2) return std::nullopt;
    return greys;
}

std::string PatchesRefusal(int level1Patch, int level2Patch) {
    for (const int number : {level1Patch, level2Patch})
        if (number < 1 || number > kCalibrationPatches)
            return "Value " + std::to_string(number) + " not in range 1 to " + std::to_string(kCalibrationPatches);
    ScreenGreys unused;
    return ReadScreenGreys(ScreenGreysText({CalibrationGrey(1, level1Patch), CalibrationGrey(2, level2Patch)}), unused);
}

PatchRange PatchesWithin(int level, int lowest, int highest) {
    PatchRange within{.first = kCalibrationPatches + 1, .last = 0};
    for (int number = 1; number <= kCalibrationPatches; ++number) {
        const int grey = CalibrationGrey(level, number);
        if (grey < lowest || grey > highest) continue;
        within.first = std::min(within.first, number);
        within.last = number;
    }
    return within;
}

int NearestPatch(int level, int grey) {
    int nearest = 1;
    for (int number = 2; number <= kCalibrationPatches; ++number)
        if (std::abs(CalibrationGrey(level, number) - grey) < std::abs(CalibrationGrey(level, nearest) - grey))
            nearest = number;
    return nearest;
}

}  // namespace greyport
