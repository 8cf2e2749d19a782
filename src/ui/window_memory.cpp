#include "ui/window_memory.h"

#include <string>
#include <vector>

#include "conversion/remembered_settings.h"
#include "conversion/screen_look_text.h"
#include "ui/settings_store.h"

namespace greyport {

namespace {

const QString kSettings = QStringLiteral("window/settings");
const QString kZoom = QStringLiteral("window/zoom");
const QString kPanel = QStringLiteral("window/panelShown");
const QString kFolder = QStringLiteral("window/pictureFolder");
const QString kScreenLook = QStringLiteral("window/screenLook");
const QString kLookTint = QStringLiteral("window/lookTint");
const QString kLookInk = QStringLiteral("window/lookInk");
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
    memory.screenLook = store->value(kScreenLook, false).toBool();
    // A colour that does not read (an edited store) keeps the default.
    for (const auto& [key, colour] : {std::pair{&kLookTint, &memory.look.tint}, std::pair{&kLookInk, &memory.look.ink}})
        ReadLookColour(store->value(*key, QString::fromStdString(LookColourText(*colour))).toString().toStdString(),
                       *colour);
    return memory;
}

void KeepWindow(const WindowMemory& memory) {
    const auto store = SettingsStore();
    store->setValue(kSettings, memory.settings);
    store->setValue(kZoom, memory.zoom);
    store->setValue(kPanel, memory.panelShown);
    store->setValue(kFolder, memory.pictureFolder);
    store->setValue(kScreenLook, memory.screenLook);
    store->setValue(kLookTint, QString::fromStdString(LookColourText(memory.look.tint)));
    store->setValue(kLookInk, QString::fromStdString(LookColourText(memory.look.ink)));
}

PictureCommand RememberedStart(const WindowMemory& memory) {
    std::vector<std::string> words;
    for (const QString& word : memory.settings) words.push_back(word.toStdString());
    PictureCommand start;
    ReadRemembered(words, start);
    return start;
}

}  // namespace greyport
