#pragma once

#include <optional>
#include <utility>

#include "conversion/picture_command.h"

namespace greyport {

// What the window's command line asks of the first picture opened, beyond
// the settings shown on the controls from the start: its edits, crop, auto
// levels and texts, made as if the user had made them once it is open.
// Every later picture opens with none of them.
class FirstPictureSteps {
public:
    explicit FirstPictureSteps(const PictureCommand& start) : steps_(start) {}

    // The steps for the picture opened now: the command's the first time,
    // none after.
    PictureCommand take() { return std::exchange(steps_, std::nullopt).value_or(PictureCommand{}); }
    // The steps take would give, kept for the first picture that opens.
    PictureCommand pending() const { return steps_.value_or(PictureCommand{}); }

private:
    std::optional<PictureCommand> steps_;
};

}  // namespace greyport
