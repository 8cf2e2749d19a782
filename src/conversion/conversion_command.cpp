#include "conversion/conversion_command.h"

#include <string_view>

#include "conversion/crop_text.h"
#include "conversion/reduced_edits.h"

namespace greyport {

namespace {

constexpr std::string_view kProgram = "greyport-cli";

void addEdits(std::vector<std::string>& args, const std::vector<PictureEdit>& edits) {
    const ReducedEdits reduced = ReduceEdits(edits);
    if (reduced.invert) args.emplace_back("--invert");
    if (reduced.quarterTurns != 0) args.insert(args.end(), {"--rotate", std::to_string(reduced.quarterTurns)});
    if (reduced.flip == ReducedEdits::Flip::Horizontal) args.insert(args.end(), {"--flip", "h"});
    if (reduced.flip == ReducedEdits::Flip::Vertical) args.insert(args.end(), {"--flip", "v"});
}

// Each option only where it differs from the command line's default for the
// picture: a fresh window's, or for an add-in the settings that give back
// its own screen. The tool refuses --linear and --serpentine where they
// would change nothing, so a window's ticked box that does not apply to its
// sampling or dither is left out.
void addSettings(std::vector<std::string>& args, const RenderSettings& settings, bool addin) {
    const RenderSettings defaults = addin ? RoundTripSettings() : RenderSettings{};
    if (settings.crop) args.insert(args.end(), {"--crop", CropText(*settings.crop)});
    if (settings.stretch != defaults.stretch)
        args.insert(args.end(), {"--stretch", std::string(ChoiceOf(settings.stretch).name)});
    if (settings.sampling.resample != defaults.sampling.resample)
        args.insert(args.end(), {"--resample", std::string(ChoiceOf(settings.sampling.resample).name)});
    if (settings.sampling.linearLight && ChoiceOf(settings.sampling.resample).linearLight)
        args.emplace_back("--linear");
    if (settings.tone.dither != defaults.tone.dither)
        args.insert(args.end(), {"--dither", std::string(ChoiceOf(settings.tone.dither).name)});
    if (settings.tone.serpentine && ChoiceOf(settings.tone.dither).serpentine) args.emplace_back("--serpentine");
    if (settings.tone.brightness != defaults.tone.brightness)
        args.insert(args.end(), {"--brightness", std::to_string(settings.tone.brightness)});
    if (settings.tone.contrast != defaults.tone.contrast)
        args.insert(args.end(), {"--contrast", std::to_string(settings.tone.contrast)});
}

// A text in one word with its option, so that one starting with "-" is not
// taken for an option.
void addTexts(std::vector<std::string>& args, const AddinTexts& texts, const AddinTexts& proposed) {
    if (texts.title != proposed.title) args.push_back("--title=" + texts.title);
    if (texts.description != proposed.description) args.push_back("--description=" + texts.description);
    if (texts.destination != proposed.destination) args.push_back("--output=" + texts.destination);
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
    if (recipe.open.autoOrient) args.emplace_back("--auto-orient");
    addEdits(args, recipe.edits);
    addSettings(args, recipe.settings, recipe.addin);
    addTexts(args, recipe.texts, recipe.proposed);
    if (dashed) args.insert(args.end(), {"--", recipe.picture});
    std::vector<std::string> words{std::string(kProgram)};
    words.insert(words.end(), args.begin(), args.end());
    return {args, ShellLine(words)};
}

}  // namespace greyport
