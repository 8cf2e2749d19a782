#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/conversion_command.h"
#include "conversion/edit_history.h"
#include "conversion/picture_command.h"
#include "conversion/settings.h"

namespace greyport {

// The picture a window shows and edits step by step, with everything that
// belongs to it: the conversion that holds it, how it was opened, the
// settings it was last rendered with, its crop, and what the user did since
// it was opened, to undo. It is the one owner of that state; a window reads
// its own controls, hands their settings over and reacts to what the
// session tells it through its hooks.
//
// The crop is the session's alone: the crop of settings handed in is not
// read, and the session's is put in its place. Every render runs the
// conversion once, so each change of the picture or its settings is exactly
// one pass of the random dither's generator.
class PictureSession {
public:
    struct Hooks {
        // Between the screen image and the icon of each render, so that a
        // window can show the one before the other.
        std::function<void()> screenShown;
        // The settings the session moves to by itself (Undo, Redo), to be
        // shown on the controls before they are rendered.
        std::function<void(const RenderSettings&)> settingsMoved;
        // Whether there is something to undo or redo may have changed.
        std::function<void()> stepsChanged;
    };

    explicit PictureSession(Hooks hooks);

    Conversion& conversion() { return conversion_; }
    const Conversion& conversion() const { return conversion_; }

    // A picture is on show from the moment it has been started until the
    // next is opened; before, changes of the settings are only kept.
    bool hasPicture() const { return history_.has_value(); }
    // The settings of the last render, the crop among them.
    const RenderSettings& settings() const { return settings_; }
    bool openedAddin() const { return opened_.addin; }

    // Opens the picture at path (Conversion::Open). Opened, it waits for
    // Start; its crop and history are gone. A failure that left the earlier
    // picture resized also lets go of the crop and starts its history anew
    // at the settings of its last render, as the whole picture is laid out
    // next; otherwise the earlier picture stays as it was.
    OpenOutcome Open(const std::string& path, const OpenSettings& open);

    // Starts the picture just opened with the controls' settings: its
    // history starts there, then each edit is made as a step, as if made
    // one by one, and it is rendered with crop, a step too. An edit refused
    // is handed to refused and the others are made; a crop that does not fit
    // the picture is handed to refused once the whole picture is rendered.
    // A failure to render the whole picture is thrown.
    void Start(const RenderSettings& controls, const ReducedEdits& edits, std::optional<PixelRect> crop,
               const ProgressFn& progress, const std::function<void(std::exception_ptr)>& refused);

    // Renders the picture with the controls' settings: laid out again when
    // relayout, otherwise only with their tone. Without a picture on show
    // the settings are only kept.
    void Render(const RenderSettings& controls, bool relayout);
    // The settings of the last render become a step of the history, unless
    // they are those of the step it stands at.
    void Record();
    // Lays the picture out with the controls' settings and gives back their
    // tone with the brightness and contrast chosen from that layout
    // (Conversion::LayOutAutoLevelled), to render with.
    ToneSettings LayOutAutoLevelled(const RenderSettings& controls);

    // Renders the picture with another crop, not yet a step: a drag records
    // once, when it is let go.
    void ShowCrop(std::optional<PixelRect> crop);
    // The picture's size after its edits, which the crop is in.
    int pictureWidth() const { return conversion_.picture().width(); }
    int pictureHeight() const { return conversion_.picture().height(); }

    // A turn or flip of the picture, a step of the history, the crop turned
    // with it; then rendered.
    void Edit(PictureEdit edit, const ProgressFn& progress);
    bool canUndo() const { return history_ && history_->canUndo(); }
    bool canRedo() const { return history_ && history_->canRedo(); }
    // One step back or forward: the edit undone or made again, the step's
    // settings handed to settingsMoved, then rendered once.
    void Undo(const ProgressFn& progress);
    void Redo(const ProgressFn& progress);

    // What has been done to the picture, as the command line can do it
    // again, with the texts of the edit boxes.
    ConversionRecipe recipe(const AddinTexts& texts) const;

    // The remembered settings, as words, a window keeps for its next run
    // (RememberedWords of now): while an add-in opened is on show, those
    // from before it, since the add-in's own are not the user's choice.
    std::vector<std::string> rememberedWords(const PictureCommand& now) const;
    // Notes the remembered settings shown before a picture is started, so
    // that an add-in's own do not replace them.
    void keepRememberedBefore(bool addin, const PictureCommand& before);

private:
    void fullRender();
    void step(bool forward, const ProgressFn& progress);
    void stepsChanged() const;

    Hooks hooks_;
    Conversion conversion_;
    ConversionRecipe opened_;
    RenderSettings settings_;
    std::optional<EditHistory> history_;
    std::optional<std::vector<std::string>> keptBeforeAddin_;
};

}  // namespace greyport
