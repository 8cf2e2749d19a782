// The commands of the menus, the preview's zoom and the panel, what the
// window keeps for its next run, and the boxes that list the keys and tell
// what Greyport is.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>

#include "conversion/remembered_settings.h"
#include "ui/app_title.h"
#include "ui/bitmap_view.h"
#include "ui/calibration_save.h"
#include "ui/dither_gallery.h"
#include "ui/preview_zoom.h"
#include "ui/screen_look_dialog.h"
#include "ui/settings_panel.h"
#include "ui/settings_store.h"
#include "ui/tform1.h"

namespace greyport {

// The menus call back into this window through two lambdas that hold this, so they must not be
// called once the window is gone. A command goes through runCommand, and a picture's path is
// opened the way a dropped file is. setZoom, recall and memory all use menus_, so this has to run
// before them.
void TForm1::createMenus() {
    menus_ = std::make_unique<WindowMenus>(
        *this, *menuBar_, [this](WindowCommand command) { runCommand(command); },
        [this](const QString& picture) { WMDropFiles(picture.toStdString()); });
}

void TForm1::runCommand(WindowCommand command) {
    switch (command) {
    case WindowCommand::Open: return OpenPicture();
    case WindowCommand::Save: return savebutton->click();
    case WindowCommand::SaveAs: return SaveAs();
    case WindowCommand::CopyCommandLine: return CopyCommandLine();
    case WindowCommand::MakeCalibration: return SaveCalibrationAddin(this, *presenter_, memory().pictureFolder);
    case WindowCommand::Quit: close(); return;
    case WindowCommand::Undo: return Undo();
    case WindowCommand::Redo: return Redo();
    case WindowCommand::ResetSettings: return resetSettings();
    case WindowCommand::ScreenGreys: return panel_->ask(RowOf("--greys"));
    case WindowCommand::Invert: return invertbutton->click();
    case WindowCommand::Rotate: return editPicture(PictureEdit::TurnCounterClockwise);
    case WindowCommand::RotateClockwise: return editPicture(PictureEdit::TurnClockwise);
    case WindowCommand::FlipHorizontal: return editPicture(PictureEdit::FlipHorizontal);
    case WindowCommand::FlipVertical: return editPicture(PictureEdit::FlipVertical);
    case WindowCommand::AutoLevels: return autoLevels();
    case WindowCommand::CropCloser: return zoomCrop(1);
    case WindowCommand::CropWider: return zoomCrop(-1);
    case WindowCommand::ClearCrop: return clearCrop();
    case WindowCommand::SettingsPanel: return showPanel(menus_->panelChecked());
    case WindowCommand::CompareDithers: return compareDithers();
    case WindowCommand::ScreenLook: return showScreenLook(menus_->screenLookChecked());
    case WindowCommand::ScreenLookColours: return askScreenLookColours();
    case WindowCommand::Zoom1: return setZoom(1);
    case WindowCommand::Zoom2: return setZoom(2);
    case WindowCommand::Zoom3: return setZoom(3);
    case WindowCommand::Keys: return presenter_->showInformation(WindowMenus::KeysText());
    case WindowCommand::About:
        return presenter_->showInformation(
            kAppTitle + QStringLiteral(" %1\nTurns pictures into four-grey picture add-ins for the organiser.\n"
                                       "Free software under the GNU General Public License, version 3 or later.")
                            .arg(QApplication::applicationVersion()));
    }
}

void TForm1::setZoom(int zoom) {
    for (const auto& [control, place, share] : described_) control->setGeometry(ZoomedGeometry(place, zoom, share));
    screen->setScale(zoom);
    if (gallery_ != nullptr) gallery_->SetZoom(zoom);
    client_->setFixedSize(ZoomedClientSize(zoom));
    layout()->activate();  // the window takes its new size now, not at the next turn of the loop
    menus_->checkZoom(zoom);
    rememberChange();
}

// The zoom and the panel as the last run left them, as if chosen from the
// View menu.
void TForm1::recall(const WindowMemory& memory) {
    pictureFolder_ = memory.pictureFolder;
    menus_->setRecent(memory.recentPictures);
    if (memory.zoom != 1) setZoom(memory.zoom);
    if (memory.panelShown) {
        menus_->checkPanel(true);
        showPanel(true);
    }
    look_ = memory.look;
    if (memory.screenLook) {
        menus_->checkScreenLook(true);
        showScreenLook(true);
    }
}

// The preview as the organiser's panel shows it, or as its greys alone.
void TForm1::showScreenLook(bool shown) {
    screen->setLook(shown ? std::optional<ScreenLook>(look_) : std::nullopt);
}

// The dialog is window-modal and answers later; the colours show at once
// where the look is on.
void TForm1::askScreenLookColours() {
    auto* dialog = new ScreenLookDialog(this, look_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, this, [this, dialog] {
        look_ = dialog->look();
        showScreenLook(menus_->screenLookChecked());
    });
    dialog->open();
}

WindowMemory TForm1::memory() const {
    WindowMemory memory;
    for (const std::string& word :
         session_->rememberedWords({.render = renderSettings(), .autoOrient = panel_->upright()}))
        memory.settings << QString::fromStdString(word);
    memory.zoom = screen->scale();
    memory.panelShown = menus_->panelChecked();
    // The folder of the last picture asked for; before one, the folder the
    // last run left.
    const QString asked = QString::fromStdString(session_->openingPath());
    memory.pictureFolder = asked.isEmpty() ? pictureFolder_ : QFileInfo(asked).absolutePath();
    memory.recentPictures = menus_->recentPictures();
    memory.screenLook = menus_->screenLookChecked();
    memory.look = look_;
    return memory;
}

void TForm1::keepMemoryIn(SettingsStore& store) {
    store_ = &store;
    kept_.reset();
    rememberChange();
}

// Called wherever what is kept may have changed: the zoom, the panel, a
// picture opened, and every render, which follows each change of the
// settings. Only a change is written.
void TForm1::rememberChange() {
    if (store_ == nullptr) return;
    WindowMemory now = memory();
    if (now == kept_) return;
    KeepWindow(*store_, now);
    kept_ = std::move(now);
    if (const std::string problem = store_->untoldProblem(); !problem.empty())
        presenter_->showError(QString::fromStdString(problem));
}

ConversionRecipe TForm1::recipe() const { return session_->recipe(editTexts()); }

void TForm1::CopyCommandLine() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(CommandFor(recipe()).line));
}

}  // namespace greyport
