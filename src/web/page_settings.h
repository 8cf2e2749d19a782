#pragma once

#include <emscripten/val.h>

#include "pipeline/settings.h"

namespace greyport {

// The settings the page's controls hold, as the worker passes them on:
// {stretch, dither, resample} by their names in the page's lists of modes,
// {brightness, contrast} as numbers, {linear, serpentine} as booleans.
// Error for a name that is in no list.
RenderSettings RenderSettingsOf(const emscripten::val& settings);

// The lists of modes for the page to build its controls from:
// {stretch, dither, resample}, each a list of {name, caption}.
emscripten::val ModesForPage();

}  // namespace greyport
