// Writes greyport-cli's bash completion at build time: the script TEMPLATE
// with the picture options of the setting rows, the names of the modes from
// the modes tables and the extensions of the picture types (both
// letter cases) in place of its @PICTURE_OPTIONS@, @FREE_VALUE_OPTIONS@,
// @STRETCH_MODES@, @DITHER_MODES@, @RESAMPLINGS@ and @PICTURE_EXTENSIONS@,
// so that a new setting, mode or picture type is offered without a word
// changed here.
//
//   completion_script TEMPLATE OUTPUT
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/picture_files.h"
#include "conversion/setting_rows.h"
#include "conversion/settings.h"

namespace greyport {
namespace {

// Adds word to a list, after separator unless it is the first. Appended a
// piece at a time: GCC 12 at -O2 warns falsely (-Wrestrict) of a literal
// joined to a std::string in one expression.
void append(std::string& list, std::string_view separator, std::string_view word) {
    if (!list.empty()) list += separator;
    list += word;
}

template <typename Choice>
std::string namesOf(std::span<const Choice> choices) {
    std::string names;
    for (const Choice& choice : choices) append(names, " ", choice.name);
    return names;
}

// A bash pattern list: "bmp|dib|...|BMP|DIB|...".
std::string pictureExtensions() {
    std::string lower, upper;
    for (const std::string& dotted : PictureExtensions()) {
        const std::string extension = dotted.substr(1);
        std::string capitals = extension;
        std::transform(capitals.begin(), capitals.end(), capitals.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        append(lower, "|", extension);
        upper += '|';
        upper += capitals;
    }
    return lower + upper;
}

std::string pictureOptions() {
    std::string options;
    for (const SettingRow& row : SettingRows()) append(options, " ", row.option);
    return options;
}

// The options whose values are free text or numbers, which nothing
// completes, as a case pattern: "convert:--rotate|convert:--crop|...". The
// modes and the flip have lists of their own.
std::string freeValueOptions() {
    std::string pattern;
    for (const SettingRow& row : SettingRows()) {
        if (row.valueName.empty() || row.valueName == "MODE" || row.valueName == "h|v") continue;
        append(pattern, "|", "convert:");
        pattern += row.option;
    }
    return pattern;
}

bool replace(std::string& script, const std::string& placeholder, const std::string& words) {
    const std::size_t at = script.find(placeholder);
    if (at == std::string::npos) return false;
    script.replace(at, placeholder.size(), words);
    return true;
}

int run(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: completion_script TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    const std::pair<std::string, std::string> fills[] = {
        {"@PICTURE_OPTIONS@", pictureOptions()},
        {"@FREE_VALUE_OPTIONS@", freeValueOptions()},
        {"@STRETCH_MODES@", namesOf(StretchChoices())},
        {"@DITHER_MODES@", namesOf(DitherChoices())},
        {"@RESAMPLINGS@", namesOf(ResampleChoices())},
        {"@PICTURE_EXTENSIONS@", pictureExtensions()},
    };
    for (const auto& [placeholder, words] : fills)
        if (!replace(script, placeholder, words)) {
            std::fprintf(stderr, "completion_script: %s has no %s\n", argv[1], placeholder.c_str());
            return 1;
        }
    std::ofstream out(argv[2]);
    out << script;
    out.close();
    if (!out) {
        std::fprintf(stderr, "completion_script: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace greyport

int main(int argc, char** argv) { return greyport::run(argc, argv); }
