/*
 * Builds the menu bar from the table of window actions and keeps the state of its items. The
 * constructor makes one QAction a row and files it in actions_ by command, where the later methods
 * look it up. A chosen item leaves through one of two callbacks: run_ with its command, or open_
 * with the path of a recent picture. Only triggered is connected, so the check methods set a tick
 * without running the command.
 */
#include "ui/window_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <utility>

#include "conversion/setting_rows.h"
#include "platform/paths.h"
#include "ui/mnemonics.h"

namespace greyport {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}


}  // namespace

// The connections capture this but end with the window, so this object must stay alive, at the
// same address, for as long as the window's actions can be triggered.
WindowMenus::WindowMenus(QWidget& window, QMenuBar& menuBar, std::function<void(WindowCommand)> run,
                         std::function<void(const QString&)> open)
    : window_(window), run_(std::move(run)), open_(std::move(open)) {
    std::map<WindowMenu, QMenu*> menus;
    // An action group is exclusive by default: checking one zoom unchecks the others, which
    // checkZoom relies on.
    auto* zooms = new QActionGroup(&window_);
    for (const WindowAction& row : WindowActions()) {
        // The reference lets the new menu be stored in the map through it. A menu is made when its
        // first row comes up, which puts the bar in the order File, Edit, Picture, View, Help.
        QMenu*& menu = menus[row.menu];
        if (menu == nullptr) {
            menu = menuBar.addMenu(WithMnemonic(MenuTitle(row.menu)));
            menu->setObjectName(fromView(MenuName(row.menu)));
            menu->setAccessibleName(fromView(MenuTitle(row.menu)));
        }
        QAction* action = makeAction(row);
        if (row.zoom != 0) zooms->addAction(action);
        menu->addAction(action);
        if (row.command == WindowCommand::Open) {
            recentMenu_ = menu->addMenu(WithMnemonic(kRecentMenuCaption));
            recentMenu_->setObjectName(QStringLiteral("recentmenu"));
            recentMenu_->setAccessibleName(fromView(kRecentMenuCaption));
            // A picture gone since the list was made is greyed out each
            // time the list is shown.
            QObject::connect(recentMenu_, &QMenu::aboutToShow, &window_, [this] { refreshRecent(); });
            // Filled at once as well, so that an empty list has its menu greyed out from the start
            // and not only after a first showing.
            refreshRecent();
        }
    }
}

QAction* WindowMenus::makeAction(const WindowAction& row) {
    auto* action = new QAction(WithMnemonic(row.caption), &window_);
    action->setObjectName(fromView(row.objectName));
    // Empty keys give an empty sequence, which leaves the action without a shortcut.
    action->setShortcut(QKeySequence(fromView(row.keys), QKeySequence::PortableText));
    action->setToolTip(fromView(row.tip));
    action->setEnabled(!row.needsPicture);
    if (row.zoom != 0) {
        action->setCheckable(true);
        action->setChecked(row.zoom == 1);
    }
    if (row.command == WindowCommand::SettingsPanel || row.command == WindowCommand::ScreenLook)
        action->setCheckable(true);
    // The window holds the action besides the menu, so its shortcut does not depend on the menu
    // bar being shown.
    window_.addAction(action);
    // Qt flips a checkable action before it emits triggered, so run_ already finds the new state
    // in panelChecked and screenLookChecked.
    QObject::connect(action, &QAction::triggered, &window_, [this, command = row.command] { run_(command); });
    actions_[row.command] = action;
    return action;
}

void WindowMenus::addRecent(const QString& picture) {
    recent_.add(picture);
    refreshRecent();
}

void WindowMenus::setRecent(const QStringList& pictures) {
    recent_.setPictures(pictures);
    refreshRecent();
}

// One item a picture, newest first, named by its path; one whose file is
// no longer there is greyed out, and stays listed for when it comes back
// (a card put in again).
void WindowMenus::refreshRecent() {
    // The menu owns its items, so clearing it deletes the old ones along with their connections.
    recentMenu_->clear();
    const QStringList pictures = recent_.pictures();
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QString picture = pictures[i];
        // Qt takes a single "&" in a caption as the mark of an Alt letter, so "a&b.png" is written
        // "a&&b.png" to show as it is; the handler below gets the path unchanged.
        QAction* item = recentMenu_->addAction(QString(picture).replace(QLatin1Char('&'), QStringLiteral("&&")));
        item->setObjectName(QStringLiteral("recentpicture%1").arg(i));
        item->setEnabled(IsRegularFile(picture.toStdString()));
        QObject::connect(item, &QAction::triggered, &window_, [this, picture] { open_(picture); });
    }
    recentMenu_->setEnabled(!pictures.isEmpty());
}

// Undo and Redo are among these rows, so enableUndo has to be called afterwards to set them by
// what there is to undo.
void WindowMenus::enablePictureCommands() {
    for (const WindowAction& row : WindowActions())
        if (row.needsPicture) actions_.at(row.command)->setEnabled(true);
}

void WindowMenus::enableUndo(bool undo, bool redo) {
    actions_.at(WindowCommand::Undo)->setEnabled(undo);
    actions_.at(WindowCommand::Redo)->setEnabled(redo);
}

// Takes a scale from the table, 1 to 3. Another positive number leaves the check where it was, but
// 0 is the value of every row without a zoom and would tick Settings Panel and Screen Look.
void WindowMenus::checkZoom(int zoom) {
    for (const WindowAction& row : WindowActions())
        if (row.zoom == zoom) actions_.at(row.command)->setChecked(true);
}

void WindowMenus::checkPanel(bool shown) { actions_.at(WindowCommand::SettingsPanel)->setChecked(shown); }

bool WindowMenus::panelChecked() const { return checked(WindowCommand::SettingsPanel); }

void WindowMenus::checkScreenLook(bool shown) { actions_.at(WindowCommand::ScreenLook)->setChecked(shown); }

bool WindowMenus::screenLookChecked() const { return checked(WindowCommand::ScreenLook); }

// at() throws std::out_of_range for a command without a row, where operator[] would add a null
// action.
bool WindowMenus::checked(WindowCommand command) const { return actions_.at(command)->isChecked(); }

// Commands without a key are left out. The keys are turned from portable into native text, so they
// read as the platform writes them.
QString WindowMenus::KeysText() {
    QStringList lines;
    for (const WindowAction& row : WindowActions())
        if (!row.keys.empty())
            lines << QKeySequence(fromView(row.keys), QKeySequence::PortableText).toString(QKeySequence::NativeText) +
                         QStringLiteral(": ") + fromView(row.caption);
    // The mouse gestures have no row in the table and are written out here; the slider's value
    // comes from the brightness row, so it follows a change of that default.
    lines << QStringLiteral("Double-click on the preview: Open\u2026")
          << QStringLiteral("Double-click on a slider: back to %1")
                 .arg(QString::fromStdString(DefaultText(RowOf("--brightness"))))
          << QStringLiteral("Drag in the preview: move the crop")
          << QStringLiteral("Mouse wheel on the preview: crop closer or wider");
    return lines.join(QLatin1Char('\n'));
}

}  // namespace greyport
