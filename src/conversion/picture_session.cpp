#include "conversion/picture_session.h"

#include <utility>

#include "conversion/remembered_settings.h"
#include "platform/error.h"

namespace greyport {

PictureSession::PictureSession(Hooks hooks) : hooks_(std::move(hooks)) {}

OpenOutcome PictureSession::Open(const std::string& path, const OpenSettings& open) {
    const int width = pictureWidth(), height = pictureHeight();
    OpenOutcome opened = conversion_.Open(path, open);
    if (opened.kind == OpenOutcome::Kind::Opened) {
        opened_ = {};
        opened_.picture = path;
        opened_.open = open;
        opened_.addin = opened.addin;
        history_.reset();
        settings_.crop.reset();
        stepsChanged();
    } else if (history_ && (pictureWidth() != width || pictureHeight() != height)) {
        settings_.crop.reset();
        history_.emplace(settings_);
        stepsChanged();
    }
    return opened;
}

void PictureSession::Start(const RenderSettings& controls, const ReducedEdits& edits, std::optional<PixelRect> crop,
                           const ProgressFn& progress, const std::function<void(std::exception_ptr)>& refused) {
    settings_ = controls;
    settings_.crop.reset();
    history_.emplace(settings_);
    // Each refusal is handed on once its exception is done with, so that a
    // box shown for it does not run its event loop while one is in flight.
    for (const PictureEdit edit : edits.sequence()) {
        std::exception_ptr refusal;
        try {
            history_->Edit(conversion_, edit, progress);
        } catch (...) {
            refusal = std::current_exception();
        }
        if (refusal) refused(refusal);
    }
    settings_ = history_->settings();
    stepsChanged();
    settings_.crop = crop;
    std::exception_ptr cropRefused;
    try {
        fullRender();
        return Record();
    } catch (const Error&) {
        if (!crop) throw;
        cropRefused = std::current_exception();
    }
    settings_.crop.reset();
    fullRender();
    refused(cropRefused);
}

void PictureSession::Render(const RenderSettings& controls, bool relayout) {
    const std::optional<PixelRect> crop = settings_.crop;
    settings_ = controls;
    settings_.crop = crop;
    if (!hasPicture()) return;
    if (relayout) return fullRender();
    conversion_.Render(settings_.tone, hooks_.screenShown);
}

void PictureSession::Record() {
    if (!history_) return;
    history_->Change(settings_);
    stepsChanged();
}

ToneSettings PictureSession::LayOutAutoLevelled(const RenderSettings& controls) {
    RenderSettings settings = controls;
    settings.crop = settings_.crop;
    return conversion_.LayOutAutoLevelled(settings);
}

void PictureSession::ShowCrop(std::optional<PixelRect> crop) {
    settings_.crop = crop;
    fullRender();
}

void PictureSession::Edit(PictureEdit edit, const ProgressFn& progress) {
    if (!history_) return;
    history_->Edit(conversion_, edit, progress);
    settings_.crop = history_->settings().crop;
    stepsChanged();
    fullRender();
}

void PictureSession::Undo(const ProgressFn& progress) { step(false, progress); }

void PictureSession::Redo(const ProgressFn& progress) { step(true, progress); }

void PictureSession::step(bool forward, const ProgressFn& progress) {
    if (!(forward ? canRedo() : canUndo())) return;
    if (forward) {
        history_->Redo(conversion_, progress);
    } else {
        history_->Undo(conversion_, progress);
    }
    settings_ = history_->settings();
    stepsChanged();
    if (hooks_.settingsMoved) hooks_.settingsMoved(settings_);
    fullRender();
}

ConversionRecipe PictureSession::recipe(const AddinTexts& texts) const {
    ConversionRecipe recipe = opened_;
    if (history_) recipe.edits = history_->edits();
    recipe.settings = settings_;
    recipe.texts = texts;
    recipe.proposed = conversion_.proposedTexts();
    return recipe;
}

std::vector<std::string> PictureSession::rememberedWords(const PictureCommand& now) const {
    return keptBeforeAddin_.value_or(RememberedWords(now));
}

void PictureSession::keepRememberedBefore(bool addin, const PictureCommand& before) {
    if (!addin) {
        keptBeforeAddin_.reset();
    } else if (!keptBeforeAddin_) {
        keptBeforeAddin_ = RememberedWords(before);
    }
}

void PictureSession::fullRender() { conversion_.FullRender(settings_, hooks_.screenShown); }

void PictureSession::stepsChanged() const {
    if (hooks_.stepsChanged) hooks_.stepsChanged();
}

}  // namespace greyport
