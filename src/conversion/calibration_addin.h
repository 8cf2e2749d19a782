#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/calibration_picture.h"
#include "pipeline/render_settings.h"

namespace greyport {

// The title and description of the calibration add-in, as the organiser
// lists it.
inline constexpr const char* kCalibrationTitle = "Greys";
inline constexpr const char* kCalibrationDescription = "Calibration: find matching patch";

// The bytes of the calibration add-in: an ordinary picture add-in whose
// screen is the calibration picture (DrawCalibration) and whose icon is
// drawn from it as every add-in's is. The numbers its patches carry give
// their greys by CalibrationGrey.
std::vector<std::uint8_t> CalibrationAddin();

// How a person reads the calibration add-in on their organiser, in words
// every front end shows alike.
std::string CalibrationReadingText();

// The screen's greys the two patch numbers read off the add-in stand for,
// the first on the level-1 field, the second on the level-2 field: none when
// a number is no patch's (1 .. kCalibrationPatches) or the first grey is not
// below the second.
std::optional<ScreenGreys> GreysOfPatches(int level1Patch, int level2Patch);

// Why two patch numbers give no screen greys, in words ("Value 17 not in
// range 1 to 16", or the first grey not below the second); empty when they
// do.
std::string PatchesRefusal(int level1Patch, int level2Patch);

// The patches of the field of level (1 or 2) whose greys lie within lowest
// .. highest, the range of each of the screen's greys: where a front end's
// field for that level runs. first > last where none does.
struct PatchRange {
    int first = 1;
    int last = 0;
};
PatchRange PatchesWithin(int level, int lowest, int highest);

// The patch on the field of level (1 or 2) whose grey is nearest to grey,
// the darker on a tie: where a front end starts its choice for greys given.
int NearestPatch(int level, int grey);

}  // namespace greyport
