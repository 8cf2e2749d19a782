#pragma once

#include <span>
#include <string_view>

namespace greyport {

// The commands of the window's menus, each with its key: one table, from
// which the menus, the keys and the box that lists the keys are all made.
enum class WindowCommand {
    Open,
    Save,
    SaveAs,
    CopyCommandLine,
    MakeCalibration,
    Quit,
    Undo,
    Redo,
    ResetSettings,
    ScreenGreys,
    Invert,
    Rotate,
    RotateClockwise,
    FlipHorizontal,
    FlipVertical,
    AutoLevels,
    CropCloser,
    CropWider,
    ClearCrop,
    SettingsPanel,
    CompareDithers,
    ScreenLook,
    ScreenLookColours,
    Zoom1,
    Zoom2,
    Zoom3,
    Keys,
    About,
};

enum class WindowMenu { File, Edit, Picture, View, Help };

// objectName names the action for tests and tools; caption is the menu
// item in plain words (its letter from mnemonics.h); keys the shortcut in Qt's
// portable text ("Ctrl+Shift+S"), empty for none; needsPicture: usable
// only once a picture is open; zoom: the preview's scale the command sets,
// 0 for the others.
struct WindowAction {
    WindowCommand command;
    WindowMenu menu;
    std::string_view objectName, caption, keys, tip;
    bool needsPicture = false;
    int zoom = 0;
};

// In menu order; the recent pictures come after the first of File.
std::span<const WindowAction> WindowActions();

// A menu's title in plain words (its letter from mnemonics.h) and object
// name.
std::string_view MenuTitle(WindowMenu menu);
std::string_view MenuName(WindowMenu menu);

// The item of File after Open that holds the recent pictures.
inline constexpr std::string_view kRecentMenuCaption = "Open Recent";

// The letters Alt takes are given by the window's one list of them
// (mnemonics.h).

}  // namespace greyport
