#pragma once

#include <emscripten/val.h>

#include <string>

#include "conversion/conversion.h"

namespace greyport {

// The worker's hold on one conversion. It takes what the page's controls
// say as plain JavaScript values, hands them to the conversion, and gives
// back what the page shows: outcomes, texts, the greys of the screen image
// and the icon, the add-in's bytes. Every failure comes back as the text
// FailureText words for it, under "failure", and never as an exception.
class PageConversion {
public:
    // bytes: a Uint8Array. {kind: "opened" | "unknown" | "failed", message}.
    emscripten::val open(const std::string& name, const emscripten::val& bytes, bool autoOrient);
    // settings: {stretch, dither, resample (names), brightness, contrast,
    // linear, serpentine}. An empty object, or {failure}.
    emscripten::val fullRender(const emscripten::val& settings);
    emscripten::val render(const emscripten::val& settings);
    emscripten::val invert();
    // progress is called with the conversion's progress texts.
    emscripten::val rotate(const emscripten::val& progress);

    void setTexts(const std::string& title, const std::string& description, const std::string& destination);
    // {title, description, destination}
    emscripten::val texts() const;
    // {addin: Uint8Array} or {failure}.
    emscripten::val assemble() const;
    // {width, height, greys: Uint8Array}, one grey a pixel, row by row.
    emscripten::val screen() const;
    emscripten::val ico() const;

private:
    Conversion conversion_;
};

}  // namespace greyport
