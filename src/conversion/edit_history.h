#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/picture_edit.h"
#include "conversion/settings.h"

namespace greyport {

// Undo and redo over what the user did since the picture was opened: the
// edits of the picture, the changes of the settings and of the crop. Each
// step holds the settings after it (plain values, the crop among them) and
// the picture edit it made, if any. The picture itself is never copied:
// undoing an edit makes its inverse on the conversion's picture, redoing it
// makes it again. Texts are not part of it; their edit boxes undo their own.
class EditHistory {
public:
    // A history that starts at the settings of the freshly opened picture.
    explicit EditHistory(const RenderSettings& opened);

    // The settings of the step the history stands at, to render with.
    const RenderSettings& settings() const { return steps_[at_].settings; }

    // A change of the settings (crop included); a change to the same
    // settings is no step. The steps undone before it are forgotten.
    void Change(const RenderSettings& settings);
    // Makes the edit on the conversion's picture and records it, the crop
    // turned with the picture (CropAfterEdit). An edit refused with an Error
    // is not recorded.
    void Edit(Conversion& conversion, PictureEdit edit, const ProgressFn& progress = {});
    // Records an edit made elsewhere on a picture width x height before it,
    // the crop turned with it: Edit without the picture.
    void Record(PictureEdit edit, int width, int height);

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < steps_.size(); }
    // Step back, making the inverse of the step's edit; nothing when there is
    // nothing to undo.
    void Undo(Conversion& conversion, const ProgressFn& progress = {});
    // Step forward again, making the step's edit again.
    void Redo(Conversion& conversion, const ProgressFn& progress = {});
    // Undo and Redo without the picture: the step taken, and the edit to
    // make on the picture for it, if any, handed back.
    std::optional<PictureEdit> StepBack();
    std::optional<PictureEdit> StepForward();

    // The picture edits in effect, in the order they were made.
    std::vector<PictureEdit> edits() const;

private:
    struct Step {
        RenderSettings settings;
        std::optional<PictureEdit> edit;
    };
    void record(Step step);

    std::vector<Step> steps_;
    std::size_t at_ = 0;
};

}  // namespace greyport
