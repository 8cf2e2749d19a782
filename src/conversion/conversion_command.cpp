#include "conversion/conversion_command.h"

#include <string_view>

#include "conversion/reduced_edits.h"
#include "conversion/setting_rows.h"

namespace greyport {

namespace {

constexpr std::string_view kProgram = "greyport-cli";

// The recipe as the command that asks for it: each option only where it
// differs from the command line's default for the picture, a fresh
// window's, or for an add-in the settings that give back its own screen;
// the texts where they differ from the proposed ones. The tool refuses
// --linear and --serpentine where they would change nothing, so a window's
// ticked box that does not apply to its sampling or dither is left out.
std::vector<std::string> optionsOf(const ConversionRecipe& recipe) {
    PictureCommand command{
        .render = recipe.settings, .edits = ReduceEdits(recipe.edits), .autoOrient = recipe.open.autoOrient};
    if (recipe.texts.title != recipe.proposed.title) command.title = recipe.texts.title;
    if (recipe.texts.description != recipe.proposed.description) command.description = recipe.texts.description;
    PictureCommand defaults = FreshCommand();
    if (recipe.addin) defaults.render = RoundTripSettings();
    return OptionWords(command, defaults);
}

bool plainInShell(std::string_view word) {
    constexpr std::string_view kPlain = "_@%+=:,./-";
    if (word.empty()) return false;
    for (const char c : word)
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') &&
            kPlain.find(c) == std::string_view::npos)
            return false;
    return true;
}

}  // namespace

std::string ShellLine(std::span<const std::string> words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) line += ' ';
        if (plainInShell(word)) {
            line += word;
            continue;
        }
        line += '\'';
        for (const char c : word) line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        line += '\'';
    }
    return line;
}

// The picture comes first, unless it starts with "-": then after "--", at
// the end, so that it is not taken for an option.
CommandLine CommandFor(const ConversionRecipe& recipe) {
    const bool dashed = recipe.picture.starts_with('-');
    std::vector<std::string> args{"convert"};
    if (!dashed) args.push_back(recipe.picture);
    const std::vector<std::string> options = optionsOf(recipe);
    args.insert(args.end(), options.begin(), options.end());
    if (recipe.texts.destination != recipe.proposed.destination) args.push_back("--output=" + recipe.texts.destination);
    if (dashed) args.insert(args.end(), {"--", recipe.picture});
    std::vector<std::string> words{std::string(kProgram)};
    words.insert(words.end(), args.begin(), args.end());
    return {args, ShellLine(words)};
}

}  // namespace greyport
