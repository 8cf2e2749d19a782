#include "conversion/settings_after_addin.h"

#include <string>
#include <string_view>
#include <vector>

#include "conversion/setting_rows.h"

namespace greyport {

namespace {

std::vector<std::string> wordsOf(const SettingRow& row, const PictureCommand& command) {
    std::vector<std::string> words;
    row.write(command, PictureCommand{}, words);
    return words;
}

// A row's words read back: a flag alone, an option and its value, or a text
// in one word with its option ("--title=Quay").
void readWords(const SettingRow& row, const std::vector<std::string>& words, PictureCommand& command) {
    if (words.empty()) return;
    std::string_view value;
    if (words.size() > 1) {
        value = words[1];
    } else if (const std::size_t equals = words[0].find('='); equals != std::string::npos) {
        value = std::string_view(words[0]).substr(equals + 1);
    }
    row.read(value, command);
}

}  // namespace

// Each row is written as it stands in either command, from a fresh one, so
// that a value at its default is taken as surely as any other.
PictureCommand SettingsAfterAddin(const PictureCommand& before, const PictureCommand& addinOwn,
                                  const PictureCommand& now) {
    PictureCommand next;
    for (const SettingRow& row : SettingRows()) {
        const bool changed = wordsOf(row, now) != wordsOf(row, addinOwn);
        readWords(row, wordsOf(row, changed ? now : before), next);
    }
    return next;
}

}  // namespace greyport
