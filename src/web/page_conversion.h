#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "conversion/conversion.h"
#include "conversion/edit_history.h"

namespace greyport {

// The worker's hold on one conversion and its history. It takes what the
// page's controls say as plain JavaScript values, hands them to the
// conversion, and gives back what the page shows: outcomes, texts, the
// greys of the screen image and the icon, the add-in's bytes. Every failure
// comes back as the text FailureText words for it, under "failure", and
// never as an exception.
//
// The crop belongs to the picture on show and lives in the history: the
// settings the page hands in are its controls' (page_settings.h), and the
// crop in effect goes with them. The steps that change what is in effect
// answer {settings, canUndo, canRedo}, the settings with the crop, for the
// page to show; a step refused answers {failure, settings, canUndo,
// canRedo} with nothing changed.
class PageConversion {
public:
    // bytes: a Uint8Array. {kind: "opened" | "unknown" | "failed", message},
    // with {settings} (as the page holds them) for an add-in: those that give
    // back its own picture.
    // The history starts again with the first layout after an opening.
    emscripten::val open(const std::string& name, const emscripten::val& bytes, bool autoOrient);
    // Lays out and renders with the settings, and records them.
    emscripten::val fullRender(const emscripten::val& settings);
    // Renders with the settings' tone alone, as a slider moves, unrecorded
    // until record.
    emscripten::val render(const emscripten::val& settings);
    emscripten::val record(const emscripten::val& settings);
    // fields: the page's four crop fields (CropOf), taken in the picture as
    // it is now, with the controls' settings.
    emscripten::val crop(const emscripten::val& fields, const emscripten::val& settings);
    // The crop zoomed about its centre as the window's wheel zooms it
    // (WheelZoomedCrop).
    emscripten::val zoomCrop(int steps, const emscripten::val& settings);
    // The crop as a drag of dx, dy screen pixels since its start leaves it
    // (DraggedCrop from the crop in effect, no crop where it is the whole
    // picture), laid out and rendered; recorded, one step, once ended.
    emscripten::val dragCrop(int dx, int dy, const emscripten::val& settings, bool ended);
    // Brightness and contrast chosen from the settings' layout.
    emscripten::val autoLevels(const emscripten::val& settings);
    // edit: "invert", "rotate", "rotate-clockwise", "flip-h" or "flip-v".
    // progress is called with the conversion's progress texts.
    emscripten::val edit(const std::string& name, const emscripten::val& settings, const emscripten::val& progress);
    emscripten::val undo(const emscripten::val& progress);
    emscripten::val redo(const emscripten::val& progress);

    void setTexts(const std::string& title, const std::string& description, const std::string& destination);
    // {title, description, destination}
    emscripten::val texts() const;
    // {addin: Uint8Array} or {failure}: texts the add-in cannot store as
    // they are are refused (AddinTextsRefusal).
    emscripten::val assemble() const;
    // The picture as laid out, under the settings' tone with every dither
    // (Conversion::DitherGallery), changing nothing: a list of {dither,
    // caption, width, height, greys}, dither the mode's name as the
    // settings word it, in the order of the dithers' list.
    emscripten::val gallery(const emscripten::val& settings) const;
    // {width, height, greys: Uint8Array}, one grey a pixel, row by row.
    emscripten::val screen() const;
    emscripten::val ico() const;

private:
    // The controls' settings with the crop in effect.
    RenderSettings withCrop(const emscripten::val& settings) const;
    // Lays out and renders with the settings; once that has worked, they are
    // what the history records.
    void show(const RenderSettings& settings);
    // What the page shows after a step: {settings, canUndo, canRedo}, with
    // the failure if the step was refused.
    emscripten::val inEffect(emscripten::val outcome) const;

    Conversion conversion_;
    std::optional<EditHistory> history_;
};

// One picture of a batch (bytes: a Uint8Array), converted as greyport-cli
// convert converts it, with the page's settings (page_settings.h) for its
// command, in one call of its own conversion: {name, destination, addin:
// Uint8Array, damage}, damage only where the picture's data broke, as the
// tool's warning says it; or {name, failure} with the text the tool would
// give after the name.
emscripten::val ConvertForBatch(const std::string& name, const emscripten::val& bytes,
                                const emscripten::val& settings, bool autoOrient);

}  // namespace greyport
