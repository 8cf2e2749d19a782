#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace greyport {

// A key of the window's settings store: its section and its name in it.
// Keys outside any section are in "General", as the ini files of Qt's
// settings writer have them, which wrote the store before this reader did.
struct StoreKey {
    std::string section;
    std::string name;
    // Written out: the browser build's library has no <=> for strings.
    bool operator==(const StoreKey& other) const { return section == other.section && name == other.name; }
    bool operator<(const StoreKey& other) const {
        return std::tie(section, name) < std::tie(other.section, other.name);
    }
};

// The text of the window's settings store, an ini file: "[section]" lines,
// each followed by "name=value" lines, a value a list of words as Qt's
// settings writer wrote them (words between ", ", quoted where they hold
// one of ";,=" or start or end with a space, "\" escapes, an empty list
// "@Invalid()"). Written back, every entry is a line of its section in the
// order it was read, then the new ones; comments and lines that are no
// entry are dropped.
class SettingsStoreText {
public:
    // What the program does not know is carried to the next write only up
    // to this many bytes of entries, taken whole in the order they come; the
    // keys it knows are always kept.
    static constexpr std::size_t kCarriedLimit = 64 * 1024;

    SettingsStoreText() = default;
    // Reads the store's text in one pass: time and memory grow with the
    // text's length alone.
    static SettingsStoreText Read(std::string_view text, std::span<const StoreKey> known);

    // The words of the value at key; nullopt when there is none.
    std::optional<std::vector<std::string>> words(const StoreKey& key) const;
    // The value at key as one word: nullopt when there is none or it holds
    // another number of words.
    std::optional<std::string> word(const StoreKey& key) const;
    void setWords(const StoreKey& key, const std::vector<std::string>& words);
    void setWord(const StoreKey& key, const std::string& word);

    std::string Write() const;

private:
    void set(const StoreKey& key, std::string value);

    // The entries' values as written in the file, in their order.
    std::vector<std::pair<StoreKey, std::string>> entries_;
    std::map<StoreKey, std::size_t> index_;
};

// A value's text read into its words, and words written as a value.
std::vector<std::string> StoreValueWords(std::string_view value);
std::string StoreValueText(const std::vector<std::string>& words);

}  // namespace greyport
