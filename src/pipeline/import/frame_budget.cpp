/*
 * Ends composing past the pixel budget by throwing; frame is printed as given, so it must already
 * count from 1.
 */
#include "pipeline/import/frame_budget.h"

#include <string>

#include "platform/error.h"

namespace greyport {

void RefuseComposedFrames(int frame, std::int64_t budget) {
    throw Error("Animation too large: frames 1 to " + std::to_string(frame) + " draw more than " +
                std::to_string(budget) + " pixels");
}

}  // namespace greyport
