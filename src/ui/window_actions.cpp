/*
 * Keeps the one fixed table of the window's commands, and the titles and object names of its five
 * menus. WindowActions hands the table out as a view, so the menus, the box of keys and the manual
 * page's KEYS section read the same rows in the same order. That order sets the items within a
 * menu, and the first row of a menu decides where it stands in the bar. Nothing here changes at
 * run time: which items are enabled or checked is kept by the menus built from the rows.
 */
#include "ui/window_actions.h"

#include <array>

#include "conversion/remembered_settings.h"
#include "conversion/screen_look_text.h"

namespace greyport {

namespace {

using enum WindowCommand;
using enum WindowMenu;

// Each row fills WindowAction in member order, and the two members left out at the end stay false
// and 0; a zoom row has to write out false to reach its scale, as in "false, 2". A command may
// have one row only, since WindowMenus files its actions by command and a second row would take
// the first one's place there. The ellipsis and the multiplication sign are the two characters
// beyond ASCII that roff() in window_keys_section.cpp rewrites, so a caption with another one
// needs a case there.
constexpr std::array kActions = {
    WindowAction{Open, File, "openaction", "Open\u2026", "Ctrl+O", "Open a picture"},
    WindowAction{Save, File, "saveaction", "Save", "Ctrl+S", "Save the add-in to Dest", true},
    WindowAction{SaveAs, File, "saveasaction", "Save As\u2026", "Ctrl+Shift+S", "Choose where to save the add-in",
                 true},
    WindowAction{CopyCommandLine, File, "copycommandaction", "Copy as Command Line", "Ctrl+Shift+C",
                 "Put the greyport-cli command that makes the same add-in on the clipboard", true},
    WindowAction{MakeCalibration, File, "calibrationaction", "Make Calibration Add-in\u2026", "",
                 "Save an add-in that shows how light the two middle greys look on your organiser"},
    WindowAction{Quit, File, "quitaction", "Quit", "Ctrl+Q", "Close Greyport"},
    WindowAction{Undo, Edit, "undoaction", "Undo", "Ctrl+Z",
                 "Take back the last edit, setting or crop change since the picture was opened", true},
    WindowAction{Redo, Edit, "redoaction", "Redo", "Ctrl+Shift+Z", "Make again what Undo took back", true},
    WindowAction{ResetSettings, Edit, "resetsettingsaction", "Reset Settings", "", kResetSettingsTip},
    WindowAction{ScreenGreys, Edit, "screengreysaction", "Screen Greys\u2026", "",
                 "Set the greys your organiser's screen shows, as read off the calibration add-in"},
    WindowAction{Invert, Picture, "invertaction", "Invert", "Ctrl+I", "Turn the picture into its negative", true},
    WindowAction{Rotate, Picture, "rotateaction", "Rotate", "Ctrl+R", "Turn the picture a quarter counter-clockwise",
                 true},
    WindowAction{RotateClockwise, Picture, "rotatecwaction", "Rotate the Other Way", "Ctrl+Shift+R",
                 "Turn the picture a quarter clockwise (or Shift+click on Rotate)", true},
    WindowAction{FlipHorizontal, Picture, "fliphaction", "Flip Horizontally", "",
                 "Mirror the picture left to right", true},
    WindowAction{FlipVertical, Picture, "flipvaction", "Flip Vertically", "", "Mirror the picture top to bottom",
                 true},
    WindowAction{AutoLevels, Picture, "autolevelsaction", "Auto Levels", "Ctrl+L",
                 "Set brightness and contrast to spread the picture's greys from black to white", true},
    WindowAction{CropCloser, Picture, "cropcloseraction", "Crop Closer", "Ctrl++",
                 "Lay out a smaller part of the picture (or the mouse wheel on the preview; drag to move it)", true},
    WindowAction{CropWider, Picture, "cropwideraction", "Crop Wider", "Ctrl+-",
                 "Lay out a larger part of the picture", true},
    WindowAction{ClearCrop, Picture, "clearcropaction", "Whole Picture", "Home", "Lay out the whole picture again",
                 true},
    WindowAction{SettingsPanel, View, "panelaction", "Settings Panel", "F4",
                 "Show or hide the further settings: sampling, every dither, turning photos upright"},
    WindowAction{CompareDithers, View, "comparedithersaction", "Compare Dithers\u2026", "Ctrl+D",
                 "See the picture under every dither side by side, and pick one", true},
    WindowAction{ScreenLook, View, "screenlookaction", "Screen Look", "", kScreenLookTip},
    WindowAction{ScreenLookColours, View, "screenlookcoloursaction", "Screen Look Colours\u2026", "",
                 "Set the two colours of the Screen Look: the panel's ground and its dark pixels"},
    WindowAction{Zoom1, View, "zoom1action", "Zoom 1\u00d7", "Ctrl+1", "The preview at the organiser's size", false, 1},
    WindowAction{Zoom2, View, "zoom2action", "Zoom 2\u00d7", "Ctrl+2", "The preview twice as large", false, 2},
    WindowAction{Zoom3, View, "zoom3action", "Zoom 3\u00d7", "Ctrl+3", "The preview three times as large", false, 3},
    WindowAction{Keys, Help, "keysaction", "Keys", "F1", "List the keys"},
    WindowAction{About, Help, "aboutaction", "About Greyport", "", "The version and the licence"},
};

}  // namespace

// The array lasts for the whole run, so a caller may keep the span or a reference to a row.
std::span<const WindowAction> WindowActions() { return kActions; }

// The title is given without its Alt letter: WindowMenus passes it through WithMnemonic for the
// bar and takes it plain as the accessible name.
std::string_view MenuTitle(WindowMenu menu) {
    switch (menu) {
    case File: return "File";
    case Edit: return "Edit";
    case Picture: return "Picture";
    case View: return "View";
    case Help: return "Help";
    }
    // Reached only by a value outside the five menus. With no default label in the switch, a
    // compiler that warns of unhandled enumerators can point out a new menu that has no title yet.
    return {};
}

// These become the QMenu object names, by which a menu can be found whatever its title says; a new
// menu needs a case here as well as in MenuTitle.
std::string_view MenuName(WindowMenu menu) {
    switch (menu) {
    case File: return "filemenu";
    case Edit: return "editmenu";
    case Picture: return "picturemenu";
    case View: return "viewmenu";
    case Help: return "helpmenu";
    }
    return {};
}

}  // namespace greyport
