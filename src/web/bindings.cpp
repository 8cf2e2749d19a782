// What the worker sees of the module.
#include <emscripten/bind.h>

#include "web/page_batch.h"
#include "web/page_calibration.h"
#include "web/page_conversion.h"
#include "web/page_failures.h"
#include "web/page_settings.h"

// The quoted names are what JavaScript calls, and the compiler does not check them against the
// worker's code: renaming a C++ function changes nothing there, while changing a string breaks its
// callers.
EMSCRIPTEN_BINDINGS(greyport) {
    using greyport::PageConversion;
    // JavaScript makes one of these with new and calls the methods on it, so what it holds lasts
    // from call to call. The object lives on the module's heap, and JavaScript has to call
    // delete() on it to release it.
    emscripten::class_<PageConversion>("PageConversion")
        .constructor<>()
        .function("open", &PageConversion::open)
        .function("fullRender", &PageConversion::fullRender)
        .function("render", &PageConversion::render)
        .function("record", &PageConversion::record)
        .function("crop", &PageConversion::crop)
        .function("zoomCrop", &PageConversion::zoomCrop)
        .function("dragCrop", &PageConversion::dragCrop)
        .function("autoLevels", &PageConversion::autoLevels)
        .function("edit", &PageConversion::edit)
        .function("undo", &PageConversion::undo)
        .function("redo", &PageConversion::redo)
        .function("setTexts", &PageConversion::setTexts)
        .function("texts", &PageConversion::texts)
        .function("assemble", &PageConversion::assemble)
        .function("gallery", &PageConversion::gallery)
        .function("screen", &PageConversion::screen)
        .function("ico", &PageConversion::ico);
    // From here on the functions are free ones, callable without a PageConversion. Several names
    // differ from the C++ ones, which mostly end in ForPage or Of.
    emscripten::function("controls", &greyport::ControlsForPage);
    emscripten::function("convert", &greyport::ConvertForBatch);
    // Meant to be asked before the first convert of a batch, as it needs only the names;
    // batchSummary comes after the last, as it takes the results.
    emscripten::function("batchClash", &greyport::BatchClash);
    emscripten::function("batchSummary", &greyport::BatchSummary);
    emscripten::function("rememberedWords", &greyport::RememberedWordsOf);
    emscripten::function("rememberedSettings", &greyport::RememberedSettingsOf);
    emscripten::function("resetSettings", &greyport::ResetSettingsOf);
    emscripten::function("failureText", &greyport::PageFailureText);
    emscripten::function("stoppedText", &greyport::PageStoppedText);
    emscripten::function("calibration", &greyport::CalibrationForPage);
    emscripten::function("greysOfPatches", &greyport::GreysOfPatchesForPage);
    emscripten::function("patchesOfGreys", &greyport::PatchesOfGreysForPage);
    emscripten::function("greysOfFields", &greyport::GreysOfFieldsForPage);
    emscripten::function("calibrationAddin", &greyport::CalibrationAddinForPage);
    emscripten::function("screenLook", &greyport::ScreenLookForPage);
    emscripten::function("patchesWithin", &greyport::PatchesWithinForPage);
}
