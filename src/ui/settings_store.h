#pragma once

#include <exception>
#include <span>
#include <string>

#include "conversion/settings_store_text.h"

namespace greyport {

// The window's settings store, read once when made and written whole at
// each Keep through the platform layer's rules for outputs
// (settings_file.h): only a regular file, or a link to one, is read or
// replaced; anything else there is left as it is. Its text keeps the keys
// the window knows and, up to SettingsStoreText::kCarriedLimit, what it
// does not, so that one write takes a time that does not grow with junk
// another program left in the file.
class SettingsStore {
public:
    // greyport/greyport.ini in the user's configuration folder
    // ($XDG_CONFIG_HOME, else ~/.config).
    static std::string DefaultPath();

    SettingsStore(std::string path, std::span<const StoreKey> known);

    const SettingsStoreText& text() const { return text_; }
    SettingsStoreText& text() { return text_; }

    // Writes the text. A store that could not be read is never written, so
    // that what it holds is not lost; a failure is kept for untoldProblem.
    void Keep();
    // Why the settings cannot be kept, worded, the first time it is asked
    // after a failure; empty at every other time.
    std::string untoldProblem();

private:
    std::string path_;
    SettingsStoreText text_;
    bool read_ = true;
    std::exception_ptr problem_;
    bool told_ = false;
};

}  // namespace greyport
