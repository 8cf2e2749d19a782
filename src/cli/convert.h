#pragma once

#include <exception>
#include <string>

#include "cli/batch_plan.h"
#include "cli/convert_request.h"
#include "conversion/memory_budget.h"

namespace greyport {

// Converts one picture as a window just opened would: open, invert if asked,
// the quarter turns, one full render with the dither generator at its start
// (an add-in with its round-trip settings where the request names none),
// then the add-in saved where the job says, and the preview and icon
// pictures beside it when asked for. Safe to run for several jobs at once.
struct PictureOutcome {
    // Its failure, null when everything was written: an unknown type
    // included; a failed write is a WriteFailure naming its file, and leaves
    // none of the files the job made; with --strict, damaged data.
    std::exception_ptr failure;
    // Where the picture's data broke, when it was converted all the same.
    std::string damage;
};
// The picture's memory is taken from the budget that the batch's pictures
// converted side by side share.
PictureOutcome ConvertPicture(const PictureJob& job, const ConvertRequest& request, MemoryBudget& budget);

}  // namespace greyport
