#pragma once

#include <functional>
#include <map>

#include <QString>

#include "ui/recent_files.h"
#include "ui/window_actions.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace greyport {

// The window's menu bar: every command of the table of the window's
// actions, each in its menu and on its key, and Open Recent with the last
// pictures opened. It only shows and enables the commands; the window runs
// them.
class WindowMenus {
public:
    // The menus on menuBar, each action also on window so that its key works
    // wherever the focus is in the window. run runs a command; open opens a
    // recent picture.
    WindowMenus(QWidget& window, QMenuBar& menuBar, std::function<void(WindowCommand)> run,
                std::function<void(const QString&)> open);

    // The picture opened, first in Open Recent.
    void addRecent(const QString& picture);
    // Open Recent's pictures, newest first, as the last run left them.
    void setRecent(const QStringList& pictures);
    const QStringList& recentPictures() const { return recent_.pictures(); }
    // The commands that act on a picture, once one is open.
    void enablePictureCommands();
    void enableUndo(bool undo, bool redo);
    // The zoom chosen and whether the panel is shown, as the View menu marks
    // them.
    void checkZoom(int zoom);
    void checkPanel(bool shown);
    bool panelChecked() const;
    void checkScreenLook(bool shown);
    bool screenLookChecked() const;
    bool checked(WindowCommand command) const;

    // The keys of the table, then what the mouse does beyond the usual.
    static QString KeysText();

private:
    QAction* makeAction(const WindowAction& row);
    void refreshRecent();

    QWidget& window_;
    std::function<void(WindowCommand)> run_;
    std::function<void(const QString&)> open_;
    RecentFiles recent_;
    QMenu* recentMenu_ = nullptr;
    std::map<WindowCommand, QAction*> actions_;
};

}  // namespace greyport
