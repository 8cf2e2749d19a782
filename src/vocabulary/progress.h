#pragma once

#include <functional>
#include <string>

namespace greyport {

// Called with the progress text of a rotate: "00%" to "90%" in tenths of the
// source rows done, each text once as it changes, then "Rotate".
using ProgressFn = std::function<void(const std::string&)>;

}  // namespace greyport
