/*
 * Loads the settings text once and writes it back whole, remembering the exception of a failed
 * read or write so that it can be told once.
 */
#include "ui/settings_store.h"

#include <QStandardPaths>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "conversion/error_text.h"
#include "platform/settings_file.h"

namespace greyport {

std::string SettingsStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
           "/greyport/greyport.ini";
}

SettingsStore::SettingsStore(std::string path, std::span<const StoreKey> known) : path_(std::move(path)) {
    try {
        if (const std::optional<FileContents> contents = ReadSettingsFile(path_)) {
            const std::span<const std::uint8_t> bytes = contents->bytes();
            text_ = SettingsStoreText::Read(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), known);
        }
    } catch (...) {
        // Bars Keep from writing. A read that returns no contents does not come here: text_ stays
        // as default-made and Keep may write.
        read_ = false;
        problem_ = std::current_exception();
    }
}

void SettingsStore::Keep() {
    if (!read_) return;
    const std::string text = text_.Write();
    try {
        WriteSettingsFile(path_, std::vector<std::uint8_t>(text.begin(), text.end()));
    } catch (...) {
        // The first failure stays: one from a later write does not replace it.
        if (!problem_) problem_ = std::current_exception();
    }
}

std::string SettingsStore::untoldProblem() {
    if (!problem_ || told_) return {};
    // told_ is never cleared, so later failures stay silent.
    told_ = true;
    return SettingsNotKeptText(path_, problem_);
}

}  // namespace greyport
