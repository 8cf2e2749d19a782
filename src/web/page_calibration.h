#pragma once

#include <emscripten/val.h>

#include <string>

namespace greyport {

// What the page's control of the screen's greys shows and makes:
// {addin, reading, note}: the calibration add-in's bytes, how to read it,
// and what the greys change; the caption of the grey beside each patch,
// the captions of the finer and the check add-in with how to read each, and
// of the Screen Look with its tip and default colours {tint, ink}.
emscripten::val CalibrationForPage();

// The greys two patch numbers stand for, as {greys: "A,B", grey1, grey2,
// warning} in the words of the settings, or {refusal} when they cannot be.
emscripten::val GreysOfPatchesForPage(int level1Patch, int level2Patch);

// The patches {level1, level2} nearest to greys written "A,B", the greys
// {grey1, grey2} and their warning.
emscripten::val PatchesOfGreysForPage(const std::string& greys);

// Two greys typed for levels 1 and 2 as the settings take them: {greys:
// "A,B", warning} or {refusal}, and the patches {level1, level2} nearest
// them either way.
emscripten::val GreysOfFieldsForPage(int level1Grey, int level2Grey);

// The finer ("fine") or the check ("check") add-in of greys written "A,B":
// {addin, name}.
emscripten::val CalibrationAddinForPage(const std::string& kind, const std::string& greys);

// The colours the Screen Look paints with for a tint and an ink written
// "RRGGBB": {colours, gaps}, 256 canvas pixels each (red in the lowest
// byte), the colour of each grey and of the gap beside a pixel of it, and
// leastGapZoom; or {refusal}.
emscripten::val ScreenLookForPage(const std::string& tint, const std::string& ink);

// The patches of each field whose greys lie within lowest .. highest, the
// range of the greys' row: {level1, level2}, each {first, last}.
emscripten::val PatchesWithinForPage(int lowest, int highest);

}  // namespace greyport
