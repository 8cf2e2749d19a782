// Any bytes as the window's settings store: reading stays inside them, a
// store written and read again writes the same text, and the words of every
// entry come back as they were set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/settings_store_text.h"

namespace {

const std::vector<greyport::StoreKey> kKnown{{"window", "zoom"}, {"General", "recentPictures"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using greyport::SettingsStoreText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string written = SettingsStoreText::Read(text, kKnown).Write();
    SettingsStoreText again = SettingsStoreText::Read(written, kKnown);
    if (again.Write() != written) std::abort();
    // The bytes' words, as a value and as a list of one word, set and read
    // back.
    const std::vector<std::string> words = greyport::StoreValueWords(text);
    if (greyport::StoreValueWords(greyport::StoreValueText(words)) != words) std::abort();
    const greyport::StoreKey key{"window", "zoom"};
    again.setWord(key, std::string(text));
    if (SettingsStoreText::Read(again.Write(), kKnown).word(key) != std::string(text)) std::abort();
    return 0;
}
