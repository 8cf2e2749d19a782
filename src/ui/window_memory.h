#pragma once

#include <QString>
#include <QStringList>

#include "conversion/picture_command.h"
#include "raster/screen_look.h"

namespace greyport {

// What the window keeps from one run to the next in its settings store
// (settings_store.h), beside the recent pictures: the settings a person
// sets once for all pictures, as the option words of their rows
// (RememberedWords), the preview's zoom, whether the panel is shown and the
// folder the open chooser starts in. A first run finds the described
// window: no words, zoom 1, no panel, no folder.
struct WindowMemory {
    QStringList settings;
    int zoom = 1;
    bool panelShown = false;
    QString pictureFolder;
    // The preview in the Screen Look, and its colours.
    bool screenLook = false;
    ScreenLook look = {};
};

WindowMemory RecallWindow();
void KeepWindow(const WindowMemory& memory);

// A fresh command with the remembered settings read into it, for the
// command line's options to be read over.
PictureCommand RememberedStart(const WindowMemory& memory);

}  // namespace greyport
