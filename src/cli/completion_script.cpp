// Writes greyport-cli's bash completion at build time: the script TEMPLATE
// with the picture options of the setting rows, the names of each mode
// option's modes and the extensions of the picture types (both
// letter cases) in place of its @PICTURE_OPTIONS@, @FREE_VALUE_OPTIONS@,
// @MODE_VALUES@, @PICTURE_EXTENSIONS@ and @EXPORT_OPTIONS@ (the rows export
// takes too), so that a new setting, mode or
// picture type is offered without a word changed here.
//
//   completion_script TEMPLATE OUTPUT
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "conversion/picture_files.h"
#include "conversion/setting_rows.h"

namespace greyport {
namespace {

// Adds word to a list, after separator unless it is the first. Appended a
// piece at a time: GCC 12 at -O2 warns falsely (-Wrestrict) of a literal
// joined to a std::string in one expression.
void append(std::string& list, std::string_view separator, std::string_view word) {
    if (!list.empty()) list += separator;
    list += word;
}

// One case of the script's value completion for each mode option:
// convert:--dither) COMPREPLY=($(compgen -W "none bayer4 ..." -- "$cur")); return ;;
std::string modeValues() {
    std::string cases;
    for (const SettingRow& row : SettingRows()) {
        if (row.modes.empty()) continue;
        std::string names;
        for (const ModeItem& mode : row.modes) append(names, " ", mode.name);
        append(cases, "\n        ", "convert:");
        cases.append(row.option).append(") COMPREPLY=($(compgen -W \"").append(names).append("\" -- \"$cur\")); return ;;");
    }
    return cases;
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
        if (row.valueName.empty() || !row.modes.empty() || row.valueName == "h|v") continue;
        append(pattern, "|", "convert:");
        pattern += row.option;
        if (row.shownHelp.empty()) continue;
        pattern += "|export:";
        pattern += row.option;
    }
    return pattern;
}

// The options of the rows export takes too.
std::string exportOptions() {
    std::string options;
    for (const SettingRow& row : SettingRows())
        if (!row.shownHelp.empty()) append(options, " ", row.option);
    return options;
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
        {"@MODE_VALUES@", modeValues()},
        {"@PICTURE_EXTENSIONS@", pictureExtensions()},
        {"@EXPORT_OPTIONS@", exportOptions()},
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
