/*
 * Keeps a row of steps and the index at_ of the one in effect, and undo and redo move that index.
 * Step 0 holds the opening settings and no edit, so settings() has a step to read from the start.
 * An edit leads from the step before into its own step, so going back inverts the edit at at_,
 * while going forward makes the one at at_ + 1.
 */
#include "conversion/edit_history.h"

#include "conversion/crop_moves.h"

namespace greyport {

EditHistory::EditHistory(const RenderSettings& opened) : steps_{{opened, std::nullopt}} {}

void EditHistory::record(Step step) {
    // Drops the undone steps: with four steps and at_ at 1, two stay and the new one becomes index
    // 2.
    steps_.resize(at_ + 1);
    steps_.push_back(std::move(step));
    ++at_;
}

void EditHistory::Change(const RenderSettings& settings) {
    if (settings != this->settings()) record({settings, std::nullopt});
}

void EditHistory::Edit(Conversion& conversion, PictureEdit edit, const ProgressFn& progress) {
    // Read before Apply, since the edit may change the size and CropAfterEdit needs the one the
    // crop was set in.
    const int width = conversion.picture().width(), height = conversion.picture().height();
    conversion.Apply(edit, progress);
    Record(edit, width, height);
}

void EditHistory::Record(PictureEdit edit, int width, int height) {
    RenderSettings after = settings();
    if (after.crop) after.crop = CropAfterEdit(*after.crop, edit, width, height);
    record({after, edit});
}

// The step is taken only once its edit is made, so that an edit refused
// leaves the history where it stood.
void EditHistory::Undo(Conversion& conversion, const ProgressFn& progress) {
    if (!canUndo()) return;
    if (const auto edit = steps_[at_].edit) conversion.Apply(InverseOf(*edit), progress);
    --at_;
}

void EditHistory::Redo(Conversion& conversion, const ProgressFn& progress) {
    if (!canRedo()) return;
    if (const auto edit = steps_[at_ + 1].edit) conversion.Apply(*edit, progress);
    ++at_;
}

std::optional<PictureEdit> EditHistory::StepBack() {
    if (!canUndo()) return std::nullopt;
    // Taken before at_ moves, because the edit belongs to the step being left.
    const std::optional<PictureEdit> edit = steps_[at_].edit;
    --at_;
    return edit ? std::optional(InverseOf(*edit)) : std::nullopt;
}

std::optional<PictureEdit> EditHistory::StepForward() {
    if (!canRedo()) return std::nullopt;
    ++at_;
    return steps_[at_].edit;
}

std::vector<PictureEdit> EditHistory::edits() const {
    std::vector<PictureEdit> made;
    for (std::size_t i = 1; i <= at_; ++i)
        if (steps_[i].edit) made.push_back(*steps_[i].edit);
    return made;
}

}  // namespace greyport
