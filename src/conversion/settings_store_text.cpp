/*
 * Turns ini text into an ordered list of entries and back. Read cuts the text into lines and
 * stores each value still escaped; words and word decode it only when asked, and Write puts the
 * stored text back, so an entry nobody sets keeps its value as it was spelled. StoreValueWords and
 * StoreValueText are the two directions of the value format and must change together. entries_
 * holds the order and index_ the position of each key in it; set is the one place that changes
 * either.
 */
#include "conversion/settings_store_text.h"

#include <algorithm>

namespace greyport {

namespace {

constexpr std::string_view kGeneral = "General";
// Stands for a list of no words, which differs from an empty value: that reads as one empty word.
constexpr std::string_view kEmptyList = "@Invalid()";

// "\r" is trimmed too, so lines ending in CR LF read like those ending in LF.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// -1 marks a character that is no hex digit; callers test for >= 0 before they use the value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One UTF-16 unit of a "\x" escape as UTF-8; half of a surrogate pair
// stands for nothing alone and becomes the replacement character.
void appendUnit(std::string& out, unsigned unit) {
    // Callers pass at most 0xFFFF (four hex digits), so three bytes are enough. 0xE9 takes the
    // middle branch and gives 0xC3 0xA9.
    if (unit >= 0xD800 && unit <= 0xDFFF) unit = 0xFFFD;
    if (unit < 0x80) {
        out += static_cast<char>(unit);
    } else if (unit < 0x800) {
        out += static_cast<char>(0xC0 | (unit >> 6));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (unit >> 12));
        out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    }
}

// The escape at value[at] (just after its "\") read onto word; returns where
// the value goes on.
std::size_t readEscape(std::string_view value, std::size_t at, std::string& word) {
    const char c = value[at];
    // Pairs of a letter and the control character it names; the step of two compares c with the
    // letters alone.
    static constexpr std::string_view kNamed = "a\ab\bf\fn\nr\rt\tv\v";
    for (std::size_t i = 0; i < kNamed.size(); i += 2)
        if (kNamed[i] == c) {
            word += kNamed[i + 1];
            return at + 1;
        }
    if (c == 'x') {
        unsigned unit = 0;
        std::size_t end = at + 1;
        // At most four digits are taken and fewer will do: "\x41" gives "A" and reading goes on at
        // the first character that is no hex digit.
        for (; end < value.size() && end < at + 5 && hexValue(value[end]) >= 0; ++end)
            unit = unit * 16 + static_cast<unsigned>(hexValue(value[end]));
        appendUnit(word, unit);
        return end;
    }
    if (c >= '0' && c <= '7') {
        unsigned code = 0;
        std::size_t end = at;
        // At most three octal digits: "\101" is 65, "A".
        for (; end < value.size() && end < at + 3 && value[end] >= '0' && value[end] <= '7'; ++end)
            code = code * 8 + static_cast<unsigned>(value[end] - '0');
        appendUnit(word, code);
        return end;
    }
    word += c;  // "\\", "\"", "\'", "\?" and any other character stand for themselves
    return at + 1;
}

// A word as Qt's writer marks it: "@" doubled at its start, as a lone "@"
// begins a type's name.
std::string unmarked(std::string word) {
    // "@@home" becomes "@home"; a word with a single "@" is left as it is.
    if (word.starts_with("@@")) word.erase(0, 1);
    return word;
}

void appendEscaped(std::string& out, std::string_view word) {
    bool afterHexEscape = false;
    for (const char c : word) {
        const auto byte = static_cast<unsigned char>(c);
        // The reverse of readEscape's table: each control character comes first, its letter after
        // it. Only bytes below 0x20 are looked up, or the letters themselves would be found.
        static constexpr std::string_view kNamed = "\aa\bb\ff\nn\rr\tt\vv";
        const std::size_t named = byte < 0x20 ? kNamed.find(c) : std::string_view::npos;
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
            afterHexEscape = false;
        } else if (named != std::string_view::npos && named % 2 == 0) {
            out += '\\';
            out += kNamed[named + 1];
            afterHexEscape = false;
        } else if (byte < 0x20 || byte == 0x7F || (afterHexEscape && hexValue(c) >= 0)) {
            // A digit after a "\x" escape would be read as part of it.
            static constexpr char kHex[] = "0123456789abcdef";
            // 0x01 followed by "2" is written "\x1\x32"; as "\x12" it would read back as one
            // character.
            out += "\\x";
            if (byte >= 0x10) out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
            afterHexEscape = true;
        } else {
            // Bytes of 0x80 and above come through here unchanged, so UTF-8 text stays readable in
            // the file.
            out += c;
            afterHexEscape = false;
        }
    }
}

// An empty result means the line has no closing bracket, and Read then skips entries until the
// next section line. "[]" counts as General.
std::string_view sectionOf(std::string_view line) {
    const std::size_t close = line.rfind(']');
    if (close == std::string_view::npos || close == 0) return {};
    const std::string_view name = trimmed(line.substr(1, close - 1));
    return name.empty() ? kGeneral : name;
}

}  // namespace

// One pass with a quote state: a, "b, c" gives the two words a and b, c, as the second comma is
// inside quotes.
std::vector<std::string> StoreValueWords(std::string_view value) {
    std::vector<std::string> words;
    std::string word;
    // The length of word up to its last character that is not an unquoted
    // space: unquoted spaces around a word are no part of it.
    std::size_t kept = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < value.size();) {
        const char c = value[at];
        // Outside quotes a ";" begins a comment.
        if (!quoted && c == ';') break;
        if (c == '"') {
            quoted = !quoted;
            // A quote fixes everything before it as part of the word, so spaces inside quotes
            // survive the resize to kept.
            kept = word.size();
            ++at;
        } else if (c == '\\' && at + 1 < value.size()) {
            at = readEscape(value, at + 1, word);
            kept = word.size();
        } else if (!quoted && c == ',') {
            word.resize(kept);
            words.push_back(unmarked(std::move(word)));
            word.clear();
            kept = 0;
            ++at;
        } else {
            if (quoted || (c != ' ' && c != '\t')) {
                word += c;
                kept = word.size();
            } else if (!word.empty()) {
                word += c;
            }
            ++at;
        }
    }
    word.resize(kept);
    // Compared before unmarked runs: a real word "@Invalid()" is stored as "@@Invalid()" and so is
    // not taken for the empty list.
    if (words.empty() && word == kEmptyList) return {};
    words.push_back(unmarked(std::move(word)));
    return words;
}

std::string StoreValueText(const std::vector<std::string>& words) {
    if (words.empty()) return std::string(kEmptyList);
    std::string out;
    for (const std::string& given : words) {
        // Compares addresses, not text, as a later word may equal the first.
        if (&given != &words.front()) out += ", ";
        const std::string word = given.starts_with('@') ? "@" + given : given;
        // The reader would end a word at a bare ",", the value at a bare ";", and drop bare spaces
        // at either end.
        const bool quoted = word.find_first_of(";,=") != std::string::npos || word.starts_with(' ') ||
                            word.ends_with(' ');
        if (quoted) out += '"';
        appendEscaped(out, word);
        if (quoted) out += '"';
    }
    return out;
}

SettingsStoreText SettingsStoreText::Read(std::string_view text, std::span<const StoreKey> known) {
    SettingsStoreText store;
    std::size_t carried = 0;
    std::string section(kGeneral);
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[') {
            section = sectionOf(line);
            continue;
        }
        const std::size_t equals = line.find('=');
        // The first "=" splits the line, so a value may hold more of them but a name cannot.
        if (equals == std::string_view::npos || section.empty()) continue;
        const std::string_view name = trimmed(line.substr(0, equals));
        if (name.empty()) continue;
        // A line past the limit costs no copy of it.
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const StoreKey& key) {
            return key.section == section && key.name == name;
        });
        if (!isKnown) {
            const std::size_t size = section.size() + line.size() + 4;
            // carried never exceeds the limit, so the subtraction cannot wrap. With 65000 bytes
            // carried, 536 are left: an entry of 600 is dropped whole, yet a later one of 500 is
            // still taken.
            if (size > kCarriedLimit - carried) continue;
            carried += size;
        }
        // For a key that occurs twice the last value wins, in the place of the first.
        store.set({section, std::string(name)}, std::string(trimmed(line.substr(equals + 1))));
    }
    return store;
}

std::optional<std::vector<std::string>> SettingsStoreText::words(const StoreKey& key) const {
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    return StoreValueWords(entries_[found->second].second);
}

std::optional<std::string> SettingsStoreText::word(const StoreKey& key) const {
    // An empty list gives nullopt here as well, while an empty value gives an empty word.
    std::optional<std::vector<std::string>> all = words(key);
    if (!all || all->size() != 1) return std::nullopt;
    return std::move(all->front());
}

void SettingsStoreText::setWords(const StoreKey& key, const std::vector<std::string>& words) {
    set(key, StoreValueText(words));
}

void SettingsStoreText::setWord(const StoreKey& key, const std::string& word) { set(key, StoreValueText({word})); }

// The new position is the size before the append. Entries are never removed or reordered, so the
// positions in index_ stay right.
void SettingsStoreText::set(const StoreKey& key, std::string value) {
    const auto [found, added] = index_.try_emplace(key, entries_.size());
    if (added) {
        entries_.emplace_back(key, std::move(value));
    } else {
        entries_[found->second].second = std::move(value);
    }
}

std::string SettingsStoreText::Write() const {
    // Each section once, where its first entry came.
    std::vector<std::string_view> order;
    // The keys are views into the strings of entries_, which must not change while this map is in
    // use.
    std::map<std::string_view, std::vector<std::size_t>> bySection;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::vector<std::size_t>& of = bySection[entries_[i].first.section];
        // A section is new while its list is empty. One that was split over several places in the
        // text is written as a single block.
        if (of.empty()) order.push_back(entries_[i].first.section);
        of.push_back(i);
    }
    std::string text;
    for (const std::string_view section : order) {
        if (!text.empty()) text += '\n';
        text.append("[").append(section).append("]\n");
        for (const std::size_t i : bySection[section])
            text.append(entries_[i].first.name).append("=").append(entries_[i].second).append("\n");
    }
    return text;
}

}  // namespace greyport
