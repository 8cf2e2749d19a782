#include "ui/window_memory.h"

#include <string>
#include <vector>

#include "conversion/remembered_settings.h"
#include "conversion/setting_rows.h"
#include "ui/settings_store.h"

namespace greyport {

namespace {

const QString kSettings = QStringLiteral("window/settings");
const QString kZoom = QStringLiteral("window/zoom");
const QString kPanel = QStringLiteral("window/panelShown");
const QString kFolder = QStringLiteral("window/pictureFolder");
constexpr int kLargestZoom = 3;

}  // namespace

WindowMemory RecallWindow() {
    const auto store = SettingsStore();
    WindowMemory memory;
    memory.settings = store->value(kSettings).toStringList();
    // A zoom the menu does not offer (an edited store) is the described one.
    const int zoom = store->value(kZoom, 1).toInt();
    memory.zoom = zoom >= 1 && zoom <= kLargestZoom ? zoom : 1;
    memory.panelShown = store->value(kPanel, false).toBool();
    memory.pictureFolder = store->value(kFolder).toString();
    return memory;
}

void KeepWindow(const WindowMemory& memory) {
    const auto store = SettingsStore();
    store->setValue(kSettings, memory.settings);
    store->setValue(kZoom, memory.zoom);
    store->setValue(kPanel, memory.panelShown);
    store->setValue(kFolder, memory.pictureFolder);
}

PictureCommand RememberedStart(const WindowMemory& memory) {
    std::vector<std::string> words;
    for (const QString& word : memory.settings) words.push_back(word.toStdString());
    PictureCommand start = FreshCommand();
    ReadRemembered(words, start);
    return start;
}

}  // namespace greyport
