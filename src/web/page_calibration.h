#pragma once

#include <emscripten/val.h>

#include <string>

namespace greyport {

// What the page's control of the screen's greys shows and makes:
// {addin, reading, note, patches}: the calibration add-in's bytes, how to
// read it, what the greys change, and how many patches each field has.
emscripten::val CalibrationForPage();

// The greys two patch numbers stand for, as {greys: "A,B"} in the words of
// the settings, or {refusal} when they cannot be.
emscripten::val GreysOfPatchesForPage(int level1Patch, int level2Patch);

// The patches {level1, level2} nearest to greys written "A,B".
emscripten::val PatchesOfGreysForPage(const std::string& greys);

}  // namespace greyport
