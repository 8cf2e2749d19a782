#pragma once

namespace greyport {

// The calibration picture's patches on each of its two fields, and the greys
// between neighbouring ones.
inline constexpr int kCalibrationPatches = 16;
inline constexpr int kCalibrationStep = 6;  // greys between neighbouring patches

}  // namespace greyport
