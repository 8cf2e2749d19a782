#pragma once

#include <emscripten/val.h>

#include <string>

namespace greyport {

// What the page's control of the screen's greys shows and makes:
// {addin, reading, note}: the calibration add-in's bytes, how to read it,
// and what the greys change.
emscripten::val CalibrationForPage();

// The greys two patch numbers stand for, as {greys: "A,B"} in the words of
// the settings, or {refusal} when they cannot be.
emscripten::val GreysOfPatchesForPage(int level1Patch, int level2Patch);

// The patches {level1, level2} nearest to greys written "A,B".
emscripten::val PatchesOfGreysForPage(const std::string& greys);

// The patches of each field whose greys lie within lowest .. highest, the
// range of the greys' row: {level1, level2}, each {first, last}.
emscripten::val PatchesWithinForPage(int lowest, int highest);

}  // namespace greyport
