#pragma once

#include <array>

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

// The grey patch number (1 .. kCalibrationPatches) stands for on the field
// of level (1 or 2): patch 8 is the even grey 85 or 170, each next patch
// kCalibrationStep lighter.
int CalibrationGrey(int level, int number);

// Where a patch lies on the screen: 15 x 17 pixels, so that its 255 pixels
// hold exactly as many white ones as its grey.
Rect CalibrationPatchRect(int level, int number);

// Draws the picture on the 4-level 240 x 120 screen image: fields, patches
// and their numbers (white on level 1, black on level 2).
void DrawCalibration(Bitmap& screen);

}  // namespace greyport
