#include "conversion/picture_session.h"

#include <utility>

#include "conversion/remembered_settings.h"
#include "conversion/settings_after_addin.h"
#include "platform/error.h"

namespace greyport {

namespace {

int widthAfter(std::optional<PictureEdit> edit, int width, int height) {
    return edit && *edit != PictureEdit::Invert && *edit != PictureEdit::FlipHorizontal &&
                   *edit != PictureEdit::FlipVertical
               ? height
               : width;
}

}  // namespace

PictureSession::PictureSession(Hooks hooks) : hooks_(std::move(hooks)), conversion_(std::make_unique<Conversion>()) {
    screen_ = conversion_->screen();
    ico_ = conversion_->ico();
}

// The thread stops before the state its work reads goes.
PictureSession::~PictureSession() { jobs_.Cancel(); }

void PictureSession::Cancel() { jobs_.Cancel(); }

// Before any work is handed over, so the conversion is still this thread's.
void PictureSession::ShowOnScreen(const Bitmap& picture) {
    conversion_->ShowOnScreen(picture);
    screen_ = conversion_->screen();
}

void PictureSession::Open(Opening opening) {
    Cancel();
    flushMerged();
    opening.controls = nextSettings(opening.controls);
    openingPath_ = opening.path;
    const std::uint64_t number = ++opensAsked_;
    const RenderSettings wanted = settings_;
    hand(
        [this, opening = std::move(opening), number, wanted](Conversion&, const std::stop_token& stop) {
            std::shared_ptr<Opened> opened = openPicture(opening, number, stop);
            return std::function<void()>([this, opened, wanted] { showOpened(*opened, wanted); });
        },
        [this](std::exception_ptr failure) {
            if (cancelled(failure)) {
                if (hooks_.openCancelled) hooks_.openCancelled();
                return;
            }
            tell(failure);
        },
        Handed::Open);
}

// The picture opened takes the place of the one on show, with a history of
// its own started with its first steps. Settings changed while it opened
// are rendered next; those changed while an add-in was on show are taken
// as SettingsAfterAddin says.
void PictureSession::showOpened(Opened& opened, const RenderSettings& wanted) {
    if (opened.outcome.kind == OpenOutcome::Kind::Failed && opened.resized) {
        showPicture(opened);
        if (history_) {
            width_ = opened.openedWidth;
            height_ = opened.openedHeight;
            settings_.crop.reset();
            history_.emplace(settings_);
        }
    }
    if (opened.outcome.kind != OpenOutcome::Kind::Opened) {
        if (hooks_.opened) hooks_.opened(opened.outcome);
        return;
    }
    if (!opening()) renderAfterOpen_ = false;
    const bool changedMeanwhile = settings_ != wanted;
    const bool afterAddin = beforeAddin_.has_value();
    // What the controls asked for, and asked since where they changed
    // meanwhile, the add-in on show set aside.
    PictureCommand inForce = changedMeanwhile
                                 ? nextSettings({.render = settings_, .autoOrient = opened.asked.autoOrient})
                                 : opened.asked;
    inForce.render.crop.reset();
    showPicture(opened);
    opened_ = {};
    opened_.picture = opened.path;
    opened_.open = OpenSettings{.autoOrient = opened.asked.autoOrient, .frame = opened.asked.frame};
    opened_.addin = opened.outcome.addin;
    texts_ = opened.texts;
    proposed_ = opened.proposed;
    width_ = opened.openedWidth;
    height_ = opened.openedHeight;
    settings_ = opened.started;
    history_.emplace(settings_);
    for (const PictureEdit edit : opened.edits) {
        history_->Record(edit, width_, height_);
        if (widthAfter(edit, width_, height_) != width_) std::swap(width_, height_);
    }
    settings_ = history_->settings();
    settings_.crop = opened.crop;
    Record();
    opened.showFirstRender();
    if (opened.outcome.addin) {
        beforeAddin_ = inForce;
        addinOwn_ = {.render = opened.started, .autoOrient = false};
        moved(false);
    } else {
        beforeAddin_.reset();
        if (changedMeanwhile) {
            Render(inForce.render, true);
            Record();
        }
        if (afterAddin) moved(inForce.autoOrient);
    }
    if (hooks_.opened) hooks_.opened(opened.outcome);
    for (const std::exception_ptr& refused : opened.refused) tell(refused);
}

// The picture the conversion's thread now holds is on show: the ones it
// took the place of are no longer needed by any save asked from now on.
void PictureSession::showPicture(const Opened& opened) {
    pictureOnShow_ = opened.picture;
    jobs_.Post([this, onShow = opened.picture](const std::stop_token&) {
        std::erase_if(replaced_, [onShow](const auto& replaced) { return replaced.first < onShow; });
    });
}

void PictureSession::Render(const RenderSettings& controls, bool relayout) {
    const std::optional<PixelRect> crop = settings_.crop;
    settings_ = controls;
    settings_.crop = crop;
    if (!hasPicture()) return;
    if (opening()) {
        renderAfterOpen_ = true;
        return;
    }
    renderNewest(relayout);
}

// A render asked for while one is under way waits, merged with those after
// it (the newest settings, laid out again if any of them asked), and goes
// once the renders handed over are back. The random dither's never waits:
// the one waiting goes first, so that every render with it runs in turn.
void PictureSession::renderNewest(bool relayout) {
    if (settings_.tone.dither == DitherMode::Random) {
        flushMerged();
        return handRender(settings_, relayout);
    }
    if (renders_ == 0 || !ruleOf(Handed::Render).merged) return handRender(settings_, relayout);
    merged_ = Merged{settings_, relayout || (merged_ && merged_->relayout)};
}

void PictureSession::handRender(const RenderSettings& settings, bool relayout) {
    hand(
        [this, settings, relayout](Conversion& conversion, const std::stop_token&) {
            if (relayout) {
                conversion.FullRender(settings);
            } else {
                conversion.Render(settings.tone);
            }
            return showRendered(conversion);
        },
        [this](std::exception_ptr failure) { tell(failure); }, Handed::Render);
}

// Other work goes after the newest render asked for.
void PictureSession::flushMerged() {
    if (const std::optional<Merged> merged = std::exchange(merged_, std::nullopt))
        handRender(merged->settings, merged->relayout);
}

void PictureSession::Record() {
    if (!history_) return;
    history_->Change(settings_);
    stepsChanged();
}

void PictureSession::AutoLevels(const RenderSettings& controls) {
    if (!hasPicture() || opening()) return;
    const std::optional<PixelRect> crop = settings_.crop;
    settings_ = controls;
    settings_.crop = crop;
    flushMerged();
    hand(
        [this, settings = settings_](Conversion& conversion, const std::stop_token&) {
            const ToneSettings tone = conversion.LayOutAutoLevelled(settings);
            conversion.Render(tone);
            return std::function<void()>([this, settings, tone, show = showRendered(conversion)] {
                // Settings changed meanwhile are rendered after it: the
                // user went on from where they were.
                if (ruleOf(Handed::Tone).yieldsToChange && settings_ != settings) return;
                settings_.tone.brightness = tone.brightness;
                settings_.tone.contrast = tone.contrast;
                moved();
                Record();
                show();
            });
        },
        [this](std::exception_ptr failure) { tell(failure); }, Handed::Tone);
}

void PictureSession::ShowCrop(std::optional<PixelRect> crop) {
    if (!hasPicture() || opening()) return;
    settings_.crop = crop;
    renderNewest(true);
}

void PictureSession::Edit(PictureEdit edit) {
    if (!hasPicture() || opening()) return;
    const Before was = before();
    history_->Record(edit, width_, height_);
    settings_.crop = history_->settings().crop;
    editPicture(edit, was);
}

void PictureSession::Undo() {
    if (!canUndo()) return;
    const Before was = before();
    const std::optional<PictureEdit> edit = history_->StepBack();
    settings_ = history_->settings();
    moved();
    editPicture(edit, was);
}

void PictureSession::Redo() {
    if (!canRedo()) return;
    const Before was = before();
    const std::optional<PictureEdit> edit = history_->StepForward();
    settings_ = history_->settings();
    moved();
    editPicture(edit, was);
}

PictureSession::Before PictureSession::before() const { return {history_, settings_, width_, height_}; }

// The edit is made and the picture rendered as one piece of work, which
// takes the state back to before it if the edit fails or is cancelled.
void PictureSession::editPicture(std::optional<PictureEdit> edit, const Before& was) {
    if (widthAfter(edit, width_, height_) != width_) std::swap(width_, height_);
    stepsChanged();
    flushMerged();
    hand(
        [this, edit, settings = settings_](Conversion& conversion, const std::stop_token& stop) {
            if (edit) {
                if (workHold_) workHold_();
                if (stop.stop_requested()) throw Cancelled{};
                conversion.Apply(*edit, editProgress(stop));
            }
            conversion.FullRender(settings);
            return showRendered(conversion);
        },
        [this, was](std::exception_ptr failure) { restoreBefore(was, failure); }, Handed::Edit);
}

// The work handed over after the failed edit was skipped and changed
// nothing, so the picture stands where the work before the edit left it:
// the state goes back there, in a generation of its own.
void PictureSession::restoreBefore(const Before& was, std::exception_ptr failure) {
    ++generation_;
    merged_.reset();
    history_ = was.history;
    settings_ = was.settings;
    width_ = was.width;
    height_ = was.height;
    stepsChanged();
    moved();
    tell(failure);
}

void PictureSession::Gallery() {
    if (!hasPicture()) return;
    if (galleryMaking_ && ruleOf(Handed::Gallery).merged) {
        galleryWanted_ = true;
        return;
    }
    galleryMaking_ = true;
    flushMerged();
    const auto made = [this] {
        galleryMaking_ = false;
        if (std::exchange(galleryWanted_, false)) Gallery();
    };
    hand(
        [this, tone = settings_.tone, made](Conversion& conversion, const std::stop_token&) {
            return std::function<void()>([this, tiles = conversion.DitherGallery(tone), made]() mutable {
                if (hooks_.galleryShown) hooks_.galleryShown(std::move(tiles));
                made();
            });
        },
        [this, made](std::exception_ptr failure) {
            made();
            tell(failure);
        },
        Handed::Gallery);
}

void PictureSession::Save(const AddinTexts& texts) {
    flushMerged();
    hand(
        [this, texts, picture = pictureOnShow_](Conversion&, const std::stop_token&) {
            Conversion& saved = conversionOf(picture);
            saved.SetTexts(texts);
            saved.Save();
            return std::function<void()>([this, texts] {
                if (hooks_.saved) hooks_.saved(texts);
            });
        },
        [this](std::exception_ptr failure) { tell(failure); }, Handed::Save);
}

ConversionRecipe PictureSession::recipe(const AddinTexts& texts) const {
    ConversionRecipe recipe = opened_;
    if (history_) recipe.edits = history_->edits();
    recipe.settings = settings_;
    recipe.texts = texts;
    recipe.proposed = proposed_;
    return recipe;
}

PictureCommand PictureSession::nextSettings(const PictureCommand& controls) const {
    return beforeAddin_ ? SettingsAfterAddin(*beforeAddin_, addinOwn_, controls) : controls;
}

std::vector<std::string> PictureSession::rememberedWords(const PictureCommand& controls) const {
    return RememberedWords(nextSettings(controls));
}

void PictureSession::stepsChanged() const {
    if (hooks_.stepsChanged) hooks_.stepsChanged();
}

bool PictureSession::cancelled(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Work cancelled is no failure to tell.
void PictureSession::tell(std::exception_ptr failure) const {
    if (!cancelled(failure) && hooks_.failed) hooks_.failed(failure);
}

void PictureSession::moved(std::optional<bool> upright) const {
    if (hooks_.settingsMoved) hooks_.settingsMoved(settings_, upright);
}

}  // namespace greyport
