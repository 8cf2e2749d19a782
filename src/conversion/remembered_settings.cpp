#include "conversion/remembered_settings.h"

#include "conversion/setting_rows.h"

namespace greyport {

static_assert(ScreenGreys() == ScreenGreys{85, 170}, "kResetSettingsTip names the screen's greys Reset puts back");

namespace {

// The words of the rows remembered or not, each where the command differs
// from a fresh one.
std::vector<std::string> wordsOf(const PictureCommand& command, bool remembered) {
    const PictureCommand fresh = FreshCommand();
    std::vector<std::string> words;
    for (const SettingRow& row : SettingRows())
        if (row.remembered == remembered) row.write(command, fresh, words);
    return words;
}

// Reads the words of the rows remembered or not, passing over any other.
void readWords(std::span<const std::string> words, bool remembered, PictureCommand& command) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SettingRow* row = nullptr;
        for (const SettingRow& candidate : SettingRows())
            if (words[i] == candidate.option) row = &candidate;
        // A text is written with its option in one word ("--title=Quay").
        const std::size_t equals = words[i].find('=');
        std::string value;
        if (row == nullptr && equals != std::string::npos) {
            for (const SettingRow& candidate : SettingRows())
                if (std::string_view(words[i]).substr(0, equals) == candidate.option) row = &candidate;
            value = words[i].substr(equals + 1);
        } else if (row != nullptr && !row->valueName.empty()) {
            if (++i == words.size()) return;
            value = words[i];
        }
        if (row != nullptr && row->remembered == remembered) row->read(value, command);
    }
}

}  // namespace

std::vector<std::string> RememberedWords(const PictureCommand& command) { return wordsOf(command, true); }

void ReadRemembered(std::span<const std::string> words, PictureCommand& command) { readWords(words, true, command); }

PictureCommand WithRememberedReset(const PictureCommand& command) {
    PictureCommand reset = FreshCommand();
    readWords(wordsOf(command, false), false, reset);
    return reset;
}

}  // namespace greyport
