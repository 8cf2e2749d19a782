#pragma once

#include <emscripten/val.h>

#include <string>

namespace greyport {

// Why the page refuses a batch before any work, as the command-line tool
// does: two of its pictures (by name, in the order given) would make add-ins
// of the same name, and the zip would keep only one of them. Empty when
// every add-in has a name of its own.
std::string BatchClash(const emscripten::val& names);

// What a batch made, as BatchSummaryText words it: converted is the
// worker's list of {name, failure} (failure missing for a picture that
// became an add-in), archive the name of the zip.
std::string BatchSummary(const emscripten::val& converted, const std::string& archive);

}  // namespace greyport
