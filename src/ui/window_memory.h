#pragma once

#include <span>

#include <QString>
#include <QStringList>

#include "conversion/picture_command.h"
#include "conversion/settings_store_text.h"
#include "raster/screen_look.h"

namespace greyport {

class SettingsStore;

// What the window keeps from one run to the next in its settings store
// (settings_store.h): the settings a person sets once for all pictures, as
// the option words of their rows (RememberedWords), the preview's zoom,
// whether the panel is shown, the folder the open chooser starts in and the
// pictures opened last, newest first. A first run finds the described
// window: no words, zoom 1, no panel, no folder, no pictures.
struct WindowMemory {
    QStringList settings;
    int zoom = 1;
    bool panelShown = false;
    QString pictureFolder;
    QStringList recentPictures;
    // The preview in the Screen Look, and its colours.
    bool screenLook = false;
    ScreenLook look = {};

    bool operator==(const WindowMemory&) const = default;
};

// The keys of the store that hold it, as the store was written before
// (recentPictures outside any section, the rest in [window]).
std::span<const StoreKey> WindowMemoryKeys();

WindowMemory RecallWindow(const SettingsStore& store);
// Puts the memory in the store and writes it.
void KeepWindow(SettingsStore& store, const WindowMemory& memory);

// A fresh command with the remembered settings read into it, for the
// command line's options to be read over.
PictureCommand RememberedStart(const WindowMemory& memory);

}  // namespace greyport
