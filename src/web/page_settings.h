#pragma once

#include <emscripten/val.h>

#include <optional>

#include "conversion/settings.h"

namespace greyport {

// The settings the page's controls hold, as the worker passes them on:
// {stretch, dither, resample} by their names in the tables of modes,
// {brightness, contrast} as numbers, {linear, serpentine} as booleans. A
// name in no table is a fault of the page: std::logic_error. The crop is
// not among them: it belongs to the picture on show (CropOf).
RenderSettings RenderSettingsOf(const emscripten::val& settings);

// The same values as the page's controls show them, with the crop as
// {x, y, width, height} or null for none.
emscripten::val PageSettingsOf(const RenderSettings& settings);

// The crop the page's four fields give in a W x H picture: null, or every
// field null (empty), for none; a field left empty takes what the whole
// picture has there (0 for x and y, the rest of the picture for the size).
std::optional<PixelRect> CropOf(const emscripten::val& fields, int width, int height);

// The tables of modes for the page to build its controls from:
// {stretch, dither, resample}, each a list of {name, caption}, dithers with
// {serpentine} and resamplings with {linear}: what each allows.
emscripten::val ModesForPage();

}  // namespace greyport
