/*
 * Carries WindowMemory to and from the text of the settings store. RecallWindow reads every key
 * and falls back to a default where a word is absent or does not fit; KeepWindow sets the same
 * keys and then has the store keep them. The two must agree on the key and spelling of each value,
 * or a setting is lost between runs. RememberedStart takes the recalled option words on to a
 * command.
 */
#include "ui/window_memory.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "conversion/remembered_settings.h"
#include "conversion/screen_look_text.h"
#include "conversion/setting_rows.h"
#include "ui/recent_files.h"
#include "ui/settings_store.h"

namespace greyport {

namespace {

const std::array<StoreKey, 8> kKeys{{{"window", "settings"},
                                     {"window", "zoom"},
                                     {"window", "panelShown"},
                                     {"window", "pictureFolder"},
                                     {"General", "recentPictures"},
                                     {"window", "screenLook"},
                                     {"window", "lookTint"},
                                     {"window", "lookInk"}}};
// These names go by position in kKeys, so a key added or moved there needs its index here to
// follow.
const StoreKey& kSettings = kKeys[0];
const StoreKey& kZoom = kKeys[1];
const StoreKey& kPanel = kKeys[2];
const StoreKey& kFolder = kKeys[3];
const StoreKey& kRecent = kKeys[4];
const StoreKey& kScreenLook = kKeys[5];
const StoreKey& kLookTint = kKeys[6];
const StoreKey& kLookInk = kKeys[7];
// Has to equal the largest zoom in the table of window actions: with a fourth zoom row and this
// still 3, a kept "4" would come back as 1.
constexpr int kLargestZoom = 3;

// An absent key and an empty list both come back as an empty list.
QStringList listOf(const std::optional<std::vector<std::string>>& words) {
    QStringList list;
    if (words)
        for (const std::string& word : *words) list << QString::fromStdString(word);
    return list;
}

std::vector<std::string> wordsOf(const QStringList& list) {
    std::vector<std::string> words;
    for (const QString& item : list) words.push_back(item.toStdString());
    return words;
}

}  // namespace

std::span<const StoreKey> WindowMemoryKeys() { return kKeys; }

WindowMemory RecallWindow(const SettingsStore& store) {
    const SettingsStoreText& text = store.text();
    WindowMemory memory;
    memory.settings = listOf(text.words(kSettings));
    // A zoom the menu does not offer (an edited store) is the described one.
    const int zoom = QString::fromStdString(text.word(kZoom).value_or("1")).toInt();
    // toInt gives 0 for text that is no number, so "abc" fails the range like "0" or "7" and all
    // three give 1, while "2" stays 2.
    memory.zoom = zoom >= 1 && zoom <= kLargestZoom ? zoom : 1;
    // Only the exact word "true" shows the panel; an absent key or other spelling counts as false.
    memory.panelShown = text.word(kPanel) == "true";
    memory.pictureFolder = QString::fromStdString(text.word(kFolder).value_or(""));
    // The list is cut to its limit before empty entries are dropped, so an empty one among the
    // first takes up a place and the result may be shorter.
    memory.recentPictures = listOf(text.words(kRecent)).mid(0, RecentFiles::kRecentPictures);
    memory.recentPictures.removeAll(QString());
    memory.screenLook = text.word(kScreenLook) == "true";
    // A colour that does not read (an edited store) keeps the default.
    for (const auto& [key, colour] : {std::pair{&kLookTint, &memory.look.tint}, std::pair{&kLookInk, &memory.look.ink}})
        if (const std::optional<std::string> word = text.word(*key)) ReadLookColour(*word, *colour);
    return memory;
}

void KeepWindow(SettingsStore& store, const WindowMemory& memory) {
    SettingsStoreText& text = store.text();
    text.setWords(kSettings, wordsOf(memory.settings));
    text.setWord(kZoom, std::to_string(memory.zoom));
    text.setWord(kPanel, memory.panelShown ? "true" : "false");
    text.setWord(kFolder, memory.pictureFolder.toStdString());
    text.setWords(kRecent, wordsOf(memory.recentPictures));
    text.setWord(kScreenLook, memory.screenLook ? "true" : "false");
    text.setWord(kLookTint, LookColourText(memory.look.tint));
    text.setWord(kLookInk, LookColourText(memory.look.ink));
    // Comes last, so that one call covers all the keys set above.
    store.Keep();
}

// The words are read over a fresh command, so a setting that no word names keeps its fresh value.
PictureCommand RememberedStart(const WindowMemory& memory) {
    std::vector<std::string> words;
    for (const QString& word : memory.settings) words.push_back(word.toStdString());
    PictureCommand start = FreshCommand();
    ReadRemembered(words, start);
    return start;
}

}  // namespace greyport
