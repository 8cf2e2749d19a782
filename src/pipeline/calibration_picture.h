#pragma once

#include <array>
#include <string_view>

#include "vocabulary/render_settings.h"
#include "raster/bitmap.h"
#include "raster/rect.h"
#include "vocabulary/calibration_patches.h"

namespace greyport {

// The picture that lets a person read, on their own organiser, how light its
// two flickering greys look. The top half is a field of level 1, the bottom
// half of level 2; on each lie kCalibrationPatches numbered patches that
// mix only black and white pixels, which do not flicker, in a blue-noise
// spread fine enough to look flat at arm's length. A patch's grey is 255 x
// its share of white pixels; the one that matches its field at the border
// gives the grey of that level.

// The finer pass: 2 greys between neighbours, 2 of a patch's 255 dots, the
// least difference a person still judges at arm's length; its 16 patches
// span 30 greys, so they reach past both coarse neighbours of the patch
// chosen (6 greys either side) with room for a choice one patch out.
inline constexpr int kFineCalibrationStep = 2;

// The greys of a calibration picture's patches: on the field of level L,
// patch 8 is middle's grey of that level and each next patch step lighter.
struct CalibrationSteps {
    ScreenGreys middle;
    int step = kCalibrationStep;
    // The patches carry their greys rather than their numbers, so that the
    // grey is read off the screen.
    bool labelledByGrey = false;
};

// The coarse calibration: patch 8 the even greys 85 and 170.
inline constexpr CalibrationSteps kCoarseCalibration = {};

// The finer calibration around greys: patch 8 on each field the grey
// given, moved in only as far as keeps every patch within 1 .. 254.
CalibrationSteps FineCalibration(const ScreenGreys& around);

// The grey patch number (1 .. kCalibrationPatches) stands for on the field
// of level (1 or 2).
int PatchGrey(const CalibrationSteps& steps, int level, int number);

// The grey patch number stands for on the coarse calibration: patch 8 is
// the even grey 85 or 170, each next patch kCalibrationStep lighter.
int CalibrationGrey(int level, int number);

// Where a patch lies on the screen: 15 x 17 pixels, so that its 255 pixels
// hold exactly as many white ones as its grey.
Rect CalibrationPatchRect(int level, int number);

// Draws the picture on the 4-level 240 x 120 screen image: fields, patches
// and their numbers or greys (white on level 1, black on level 2).
void DrawCalibration(Bitmap& screen, const CalibrationSteps& steps = kCoarseCalibration);

// Draws a whole decimal number, digits and commas in a 3 x 5 font, centred
// on centreX with its top row at top, in the level given.
void DrawSmallText(Bitmap& screen, std::string_view text, int centreX, int top, int level);

}  // namespace greyport
