// Undo and redo, and the crop: the history starts when a picture is opened
// and records each change of the settings once it is made (a slider's drag
// when the thumb is let go), each edit and each crop. The crop is dragged in
// the preview, zoomed by the wheel and the keys, and turned with the picture
// by the history's edits.
#include <QAction>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

#include "conversion/crop_moves.h"
#include "conversion/error_text.h"
#include "conversion/remembered_settings.h"
#include "platform/error.h"
#include "ui/bitmap_view.h"
#include "ui/busy_cursor.h"
#include "ui/handler_guard.h"
#include "ui/settings_panel.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

// A wheel's notch, in eighths of a degree.
constexpr int kWheelStep = 120;

// Sets a flag for as long as it lives, whatever leaves the scope.
class FlagHeld {
public:
    explicit FlagHeld(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagHeld() { flag_ = false; }
    FlagHeld(const FlagHeld&) = delete;
    FlagHeld& operator=(const FlagHeld&) = delete;

private:
    bool& flag_;
};

}  // namespace

// A picture just opened starts a history of its own. The edits the command
// line asks of the first picture are its first steps, as if made from the
// Picture menu; one that fails is told, and the others are made.
void TForm1::startHistory(const ReducedEdits& edits) {
    history_.emplace(renderSettings());
    for (const PictureEdit edit : edits.sequence())
        RunGuarded(*presenter_, [this, edit] { history_->Edit(*conversion_, edit, editProgress()); });
    enableUndo();
}

// A picture that failed to open may have left the earlier one resized: its
// crop and history no longer fit, and the whole picture is laid out next.
void TForm1::restartHistoryIfResized(int width, int height) {
    if (!history_ || (conversion_->picture().width() == width && conversion_->picture().height() == height)) return;
    crop_.reset();
    history_.emplace(renderSettings());
    enableUndo();
}

// The picture just opened, rendered with the crop the command line asks of
// it, which is a step of the history once it has been laid out. A crop that
// does not fit the picture is told as greyport-cli tells it, and the whole
// picture is shown.
void TForm1::renderOpened(std::optional<PixelRect> crop) {
    crop_ = crop;
    std::string why;
    try {
        FullRender();
        recordChange();
        return;
    } catch (const Error&) {
        if (!crop_) throw;
        why = FailureText(std::current_exception());
    }
    crop_.reset();
    FullRender();
    presenter_->showError(QString::fromStdString(why));
}

void TForm1::recordChange() {
    if (!history_ || restoring_ || holdSteps_) return;
    history_->Change(renderSettings());
    enableUndo();
}

void TForm1::Undo() { stepHistory(false); }

void TForm1::Redo() { stepHistory(true); }

void TForm1::stepHistory(bool forward) {
    RunGuarded(*presenter_, [this, forward] {
        if (!history_ || !(forward ? history_->canRedo() : history_->canUndo())) return;
        const BusyCursor busy;
        if (forward) {
            history_->Redo(*conversion_, editProgress());
        } else {
            history_->Undo(*conversion_, editProgress());
        }
        showHistory();
    });
}

// The controls take the history's settings without rendering at each, then
// the picture is rendered once.
void TForm1::showHistory() {
    {
        const FlagHeld restoring(restoring_);
        showSettings(history_->settings(), panel_->upright());
    }
    crop_ = history_->settings().crop;
    FullRender();
    enableUndo();
}

void TForm1::resetSettings() {
    const PictureCommand reset = WithRememberedReset({.render = renderSettings(), .autoOrient = panel_->upright()});
    {
        const FlagHeld restoring(restoring_);
        showSettings(reset.render, reset.autoOrient);
    }
    if (!history_) return;  // nothing on show to render yet
    RunGuarded(*presenter_, [this] { FullRender(); });
    recordChange();
}

void TForm1::enableUndo() {
    actions_.at(WindowCommand::Undo)->setEnabled(history_ && history_->canUndo());
    actions_.at(WindowCommand::Redo)->setEnabled(history_ && history_->canRedo());
}

void TForm1::zoomCrop(int steps) {
    RunGuarded(*presenter_, [this, steps] {
        const int width = conversion_->picture().width(), height = conversion_->picture().height();
        changeCrop(WheelZoomedCrop(crop_, steps, width, height));
    });
}

void TForm1::clearCrop() {
    RunGuarded(*presenter_, [this] { changeCrop(std::nullopt); });
}

void TForm1::changeCrop(std::optional<PixelRect> crop) {
    if (crop == crop_) return;
    crop_ = crop;
    FullRender();
    recordChange();
}

// Pressing in the preview takes hold of the picture; moving drags the crop
// so that the picture follows, rendered as it goes; letting go records the
// move. The wheel zooms. Only while a picture is open.
bool TForm1::cropMouse(QEvent* event) {
    if (!history_) return false;
    const int width = conversion_->picture().width(), height = conversion_->picture().height();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            cropDrag_ = CropDrag{press->position().toPoint(), crop_.value_or(WholePicture(width, height))};
        return false;
    }
    case QEvent::MouseMove: {
        if (!cropDrag_) return false;
        const QPoint moved = (static_cast<QMouseEvent*>(event)->position().toPoint() - cropDrag_->from) / screen->scale();
        const PixelRect dragged =
            DraggedCrop(cropDrag_->crop, checkedStretch(), moved.x(), moved.y(), width, height);
        const std::optional<PixelRect> crop = CropOrNone(dragged, width, height);
        if (crop != crop_)
            RunGuarded(*presenter_, [this, crop] {
                crop_ = crop;
                FullRender();
            });
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!cropDrag_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        cropDrag_.reset();
        recordChange();
        return false;
    case QEvent::Wheel: {
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int steps = wheelRest_ / kWheelStep;
        wheelRest_ %= kWheelStep;
        if (steps != 0) zoomCrop(steps);
        return true;
    }
    default: return false;
    }
}

}  // namespace greyport
