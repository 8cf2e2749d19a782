#pragma once

#include <emscripten/val.h>

#include <optional>

#include "conversion/picture_command.h"
#include "conversion/settings.h"

namespace greyport {

// The settings the page's controls hold, as the worker passes them on: one
// value a setting row a control shows, named as its option without "--"
// ({stretch: "fit", brightness: 128, ...}): a mode by
// its name, a number as a number, a flag as a boolean. A value its row
// refuses is a fault of the page: std::logic_error. Every setting counts as
// given, so that an add-in in a batch takes the page's settings. The crop is
// not among them: it belongs to the picture on show (CropOf).
PictureCommand CommandOf(const emscripten::val& settings);
RenderSettings RenderSettingsOf(const emscripten::val& settings);

// The same values as the page's controls show them, with the crop as
// {x, y, width, height} or null for none.
emscripten::val PageSettingsOf(const RenderSettings& settings);

// The same of the settings an add-in keeps (the rows it takes), those of
// the organiser's own left out: they stay the page's.
emscripten::val AddinSettingsOf(const RenderSettings& settings);

// The crop the page's four fields give in a W x H picture: null, or every
// field null (empty), for none; a field left empty takes what the whole
// picture has there (0 for x and y, the rest of the picture for the size).
std::optional<PixelRect> CropOf(const emscripten::val& fields, int width, int height);

// The settings the page keeps between visits (in the browser's local
// storage): the words of the remembered rows (RememberedWords) for the
// controls' settings and the upright box.
emscripten::val RememberedWordsOf(const emscripten::val& settings, bool autoOrient);

// {settings, autoOrient}: kept words read over the page's settings at
// their defaults (as ControlsForPage gives them), or (ResetSettingsOf) the
// page's with the remembered ones back at a fresh window's; settings as
// PageSettingsOf gives them, the crop left out, as it belongs to the
// picture on show.
emscripten::val RememberedSettingsOf(const emscripten::val& words, const emscripten::val& defaults);
emscripten::val ResetSettingsOf(const emscripten::val& settings, bool autoOrient);

// What the page builds its controls from, all from the setting rows: the
// mode options' lists, each {key, caption, relayout, modes} with every mode
// {name, caption, allows} (the keys of the flags the mode lets mean
// something); the flags' check boxes, a list of {key, caption, allowedBy,
// relayout} (relayout: a change lays the picture out again, where a tone's
// change only renders it); the settings of a fresh window
// (PageSettingsOf); the range {lowest, highest, relayout, caption, help} of each
// number; the settings no mode list, check box or slider shows (asked),
// each {key, caption, help, relayout, lowest, highest}, the last two the
// range of each of its numbers; {caption, help} of the upright box;
// resetTip, what Reset settings does; the extensions of the files it opens
// (".bmp", ...); and the most characters of each text {title,
// description}.
emscripten::val ControlsForPage();

}  // namespace greyport
