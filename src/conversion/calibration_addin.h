#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "raster/bitmap.h"
#include "vocabulary/calibration_patches.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// The title and description of the calibration add-in, as the organiser
// lists it.
inline constexpr const char* kCalibrationTitle = "Greys";
inline constexpr const char* kCalibrationDescription = "Calibration: find matching patch";
inline constexpr const char* kFineCalibrationTitle = "Greys 2";
inline constexpr const char* kFineCalibrationDescription = "Finer: each patch shows its grey";
inline constexpr const char* kCheckTitle = "Greys 3";
inline constexpr const char* kCheckDescription = "Check: yours left, even right";

// What a front end's calibration offers besides the coarse add-in, in the
// same words everywhere: the finer add-in around the patches chosen, and
// the check add-in of the greys chosen.
inline constexpr const char* kFinerCalibrationCaption = "Finer, around the patches chosen";
inline constexpr const char* kCheckAddinCaption = "Check add-in of these greys";
// Beside each patch number, the grey it stands for, which may be given
// instead.
inline constexpr const char* kPatchGreyCaption = "grey";

// The three add-ins of finding the screen's greys, in the order a person
// makes them.
enum class CalibrationKind { Coarse, Fine, Check };

// The add-in of a kind: the coarse one, the finer one around greys, or the
// check add-in of greys.
std::vector<std::uint8_t> CalibrationAddinOf(CalibrationKind kind, const ScreenGreys& greys);

// The name a front end proposes for the add-in of a kind: "greys.adn",
// "greys-fine.adn", "greys-check.adn".
std::string CalibrationFileName(CalibrationKind kind);

// The bytes of the calibration add-in: an ordinary picture add-in whose
// screen is the calibration picture (DrawCalibration) and whose icon is
// drawn from it as every add-in's is. The numbers its patches carry give
// their greys by CalibrationGrey.
std::vector<std::uint8_t> CalibrationAddin();

// How a person reads the calibration add-in on their organiser, in words
// every front end shows alike.
std::string CalibrationReadingText();

// The finer calibration add-in around the greys given (FineCalibration):
// patches 2 greys apart, each labelled with its grey.
std::vector<std::uint8_t> FineCalibrationAddin(const ScreenGreys& around);

// How a person reads the finer calibration add-in, in the same words
// everywhere.
std::string FineCalibrationReadingText();

// The check add-in's screen: the check picture (CheckLayout) dithered by
// Floyd-Steinberg aimed at yours on the left half and at the even greys
// 85,170 on the right, each half as a whole conversion of that picture
// would give it.
Bitmap CheckScreen(const ScreenGreys& yours);

// The bytes of the check add-in of CheckScreen.
std::vector<std::uint8_t> CheckAddin(const ScreenGreys& yours);

// How a person reads the check add-in, in the same words everywhere.
std::string CheckReadingText();

// The screen's greys the two patch numbers read off the add-in stand for,
// given by them (byPatches), the first on the level-1 field, the second on
// the level-2 field: none when
// a number is no patch's (1 .. kCalibrationPatches) or the first grey is not
// below the second.
std::optional<ScreenGreys> GreysOfPatches(int level1Patch, int level2Patch);

// Why two patch numbers give no screen greys, in words ("Value 17 not in
// range 1 to 16", or the first grey not below the second); empty when they
// do.
std::string PatchesRefusal(int level1Patch, int level2Patch);

// The patch numbers of the coarse add-in that stand for greys exactly, the
// first on the level-1 field; none when either grey is no patch's.
std::optional<std::array<int, 2>> PatchesOfGreys(const ScreenGreys& greys);

// Reads "N,M", two patch numbers of the coarse add-in, into the greys they
// stand for: the refusal in words (not two whole numbers, one no patch's,
// or greys out of order), or empty.
std::string ReadPatches(std::string_view text, ScreenGreys& greys);

// The patch numbers as --patches writes them: "N,M".
std::string PatchesText(const std::array<int, 2>& patches);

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

// The grey patch number (1 .. kCalibrationPatches) of the coarse add-in
// stands for on the field of level (1 or 2), as a front end shows it beside
// the number.
int GreyOfPatch(int level, int number);

}  // namespace greyport
