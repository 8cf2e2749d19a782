#pragma once

#include <emscripten/val.h>

#include "conversion/settings.h"

namespace greyport {

// The settings the page's controls hold, as the worker passes them on:
// {stretch, dither, resample} by their names in the tables of modes,
// {brightness, contrast} as numbers, {linear, serpentine} as booleans. A
// name in no table is a fault of the page: std::logic_error.
RenderSettings RenderSettingsOf(const emscripten::val& settings);

// The tables of modes for the page to build its controls from:
// {stretch, dither, resample}, each a list of {name, caption}, dithers with
// {serpentine} and resamplings with {linear}: what each allows.
emscripten::val ModesForPage();

}  // namespace greyport
