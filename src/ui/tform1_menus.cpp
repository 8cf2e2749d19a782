// The menu bar: every command of the table of the window's actions, each in
// its menu and on its key, the recent pictures, the preview's zoom and the
// panel, and the boxes that list the keys and tell what Greyport is.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "conversion/remembered_settings.h"
#include "ui/app_title.h"
#include "ui/bitmap_view.h"
#include "ui/calibration_save.h"
#include "ui/preview_zoom.h"
#include "ui/settings_panel.h"
#include "ui/tform1.h"

namespace greyport {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A caption as a sentence names it: without the "&" of its letter.
QString plainCaption(std::string_view caption) { return fromView(caption).remove(QLatin1Char('&')); }

}  // namespace

void TForm1::createMenus() {
    std::map<WindowMenu, QMenu*> menus;
    auto* zooms = new QActionGroup(this);
    for (const WindowAction& row : WindowActions()) {
        QMenu*& menu = menus[row.menu];
        if (menu == nullptr) {
            menu = menuBar_->addMenu(fromView(MenuTitle(row.menu)));
            menu->setObjectName(fromView(MenuName(row.menu)));
            menu->setAccessibleName(plainCaption(MenuTitle(row.menu)));
        }
        auto* action = new QAction(fromView(row.caption), this);
        action->setObjectName(fromView(row.objectName));
        action->setShortcut(QKeySequence(fromView(row.keys), QKeySequence::PortableText));
        action->setToolTip(fromView(row.tip));
        action->setEnabled(!row.needsPicture);
        if (row.zoom != 0) {
            action->setCheckable(true);
            action->setChecked(row.zoom == 1);
            zooms->addAction(action);
        }
        if (row.command == WindowCommand::SettingsPanel) action->setCheckable(true);
        menu->addAction(action);
        addAction(action);  // its key works wherever the focus is in the window
        QObject::connect(action, &QAction::triggered, this, [this, command = row.command] { runCommand(command); });
        actions_[row.command] = action;
        if (row.command == WindowCommand::Open) {
            recentMenu_ = menu->addMenu(QStringLiteral("Open &Recent"));
            recentMenu_->setObjectName(QStringLiteral("recentmenu"));
            recentMenu_->setAccessibleName(QStringLiteral("Open Recent"));
            refreshRecent();
        }
    }
}

// One item a picture, newest first, named by its path.
void TForm1::refreshRecent() {
    recentMenu_->clear();
    const QStringList pictures = recent_.pictures();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QString picture = pictures[i];
        QAction* item = recentMenu_->addAction(QString(picture).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("recentpicture%1").arg(i));
        QObject::connect(item, &QAction::triggered, this, [this, picture] { WMDropFiles(picture.toStdString()); });
    }
    recentMenu_->setEnabled(!pictures.isEmpty());
}

void TForm1::enableActions() {
    for (const WindowAction& row : WindowActions())
        if (row.needsPicture) actions_.at(row.command)->setEnabled(true);
    enableUndo();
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
    case WindowCommand::ScreenGreys: return panel_->askScreenGreys();
    case WindowCommand::Invert: return invertbutton->click();
    case WindowCommand::Rotate: return editPicture(PictureEdit::TurnCounterClockwise);
    case WindowCommand::RotateClockwise: return editPicture(PictureEdit::TurnClockwise);
    case WindowCommand::FlipHorizontal: return editPicture(PictureEdit::FlipHorizontal);
    case WindowCommand::FlipVertical: return editPicture(PictureEdit::FlipVertical);
    case WindowCommand::AutoLevels: return autoLevels();
    case WindowCommand::CropCloser: return zoomCrop(1);
    case WindowCommand::CropWider: return zoomCrop(-1);
    case WindowCommand::ClearCrop: return clearCrop();
    case WindowCommand::SettingsPanel: return showPanel(actions_.at(command)->isChecked());
    case WindowCommand::Zoom1: return setZoom(1);
    case WindowCommand::Zoom2: return setZoom(2);
    case WindowCommand::Zoom3: return setZoom(3);
    case WindowCommand::Keys: return presenter_->showInformation(keysText());
    case WindowCommand::About:
        return presenter_->showInformation(
            kAppTitle + QStringLiteral(" %1\nTurns pictures into four-grey picture add-ins for the organiser.\n"
                                       "Free software under the GNU General Public License, version 3 or later.")
                            .arg(QApplication::applicationVersion()));
    }
}

// The keys of the table, then what the mouse does beyond the usual.
QString TForm1::keysText() const {
    QStringList lines;
    for (const WindowAction& row : WindowActions())
        if (!row.keys.empty())
            lines << QKeySequence(fromView(row.keys), QKeySequence::PortableText).toString(QKeySequence::NativeText) +
                         QStringLiteral(": ") + plainCaption(row.caption);
    lines << QStringLiteral("Double-click on the preview: Open\u2026")
          << QStringLiteral("Double-click on a slider: back to 128")
          << QStringLiteral("Drag in the preview: move the crop")
          << QStringLiteral("Mouse wheel on the preview: crop closer or wider");
    return lines.join(QLatin1Char('\n'));
}

void TForm1::setZoom(int zoom) {
    for (const auto& [control, place, share] : described_) control->setGeometry(ZoomedGeometry(place, zoom, share));
    screen->setScale(zoom);
    client_->setFixedSize(ZoomedClientSize(zoom));
    layout()->activate();  // the window takes its new size now, not at the next turn of the loop
    for (const WindowAction& row : WindowActions())
        if (row.zoom == zoom) actions_.at(row.command)->setChecked(true);
}

// The zoom and the panel as the last run left them, as if chosen from the
// View menu.
void TForm1::recall(const WindowMemory& memory) {
    pictureFolder_ = memory.pictureFolder;
    if (memory.zoom != 1) setZoom(memory.zoom);
    if (memory.panelShown) {
        actions_.at(WindowCommand::SettingsPanel)->setChecked(true);
        showPanel(true);
    }
}

WindowMemory TForm1::memory() const {
    WindowMemory memory;
    if (keptBeforeAddin_) {
        memory.settings = *keptBeforeAddin_;
    } else {
        for (const std::string& word : RememberedWords({.render = renderSettings(), .autoOrient = panel_->upright()}))
            memory.settings << QString::fromStdString(word);
    }
    memory.zoom = screen->scale();
    memory.panelShown = actions_.at(WindowCommand::SettingsPanel)->isChecked();
    memory.pictureFolder = lastPicture_.isEmpty() ? pictureFolder_ : QFileInfo(lastPicture_).absolutePath();
    return memory;
}

ConversionRecipe TForm1::recipe() const {
    ConversionRecipe recipe = opened_;
    if (history_) recipe.edits = history_->edits();
    recipe.settings = renderSettings();
    recipe.texts = editTexts();
    recipe.proposed = conversion_->proposedTexts();
    return recipe;
}

void TForm1::CopyCommandLine() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(CommandFor(recipe()).line));
}

}  // namespace greyport
