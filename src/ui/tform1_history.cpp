// Undo and redo, Reset Settings and the crop, each driving the picture's
// session, which keeps the history and the crop and tells the window what
// to show.
#include <QEvent>

#include "conversion/remembered_settings.h"
#include "ui/bitmap_view.h"
#include "ui/flag_held.h"
#include "ui/handler_guard.h"
#include "ui/settings_panel.h"
#include "ui/tform1.h"

namespace greyport {

void TForm1::Undo() { stepHistory(false); }

void TForm1::Redo() { stepHistory(true); }

void TForm1::stepHistory(bool forward) {
    RunGuarded(*presenter_, [this, forward] {
        if (forward) {
            session_->Redo();
        } else {
            session_->Undo();
        }
    });
}

void TForm1::resetSettings() {
    const PictureCommand reset = WithRememberedReset({.render = renderSettings(), .autoOrient = panel_->upright()});
    {
        const FlagHeld restoring(restoring_);
        showSettings(reset.render, reset.autoOrient);
    }
    if (!session_->hasPicture()) return;  // nothing on show to render yet
    RunGuarded(*presenter_, [this] { FullRender(); });
    session_->Record();
}

void TForm1::enableUndo() {
    menus_->enableUndo(session_->canUndo(), session_->canRedo());
}

void TForm1::zoomCrop(int steps) {
    RunGuarded(*presenter_, [this, steps] { previewCrop_->zoom(steps); });
}

void TForm1::clearCrop() {
    RunGuarded(*presenter_, [this] { previewCrop_->clear(); });
}

bool TForm1::cropMouse(QEvent* event) {
    bool taken = false;
    RunGuarded(*presenter_, [&] { taken = previewCrop_ && previewCrop_->mouse(event, screen->scale()); });
    return taken;
}

}  // namespace greyport
