#include "conversion/conversion_command.h"

#include <algorithm>

namespace greyport {

namespace {

constexpr std::string_view kProgram = "greyport-cli";

bool plainInShell(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
           std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

// The tool reads "--title=" as a title still to come, so an empty text goes
// as an argument of its own; any other goes joined, so that one starting
// with "-" is not taken for an option.
void addText(std::vector<std::string>& arguments, const std::string& option, const std::string& text) {
    if (text.empty()) {
        arguments.insert(arguments.end(), {option, ""});
    } else {
        arguments.push_back(option + "=" + text);
    }
}

// A path starting with "-" would read as an option.
std::string asPath(const std::string& path) { return path.starts_with('-') ? "./" + path : path; }

void addModes(std::vector<std::string>& arguments, const RenderSettings& render) {
    const RenderSettings defaults;
    if (render.stretch != defaults.stretch)
        arguments.insert(arguments.end(), {"--stretch", std::string(ChoiceOf(render.stretch).name)});
    if (render.sampling.resample != defaults.sampling.resample)
        arguments.insert(arguments.end(), {"--resample", std::string(ChoiceOf(render.sampling.resample).name)});
    if (render.sampling.linearLight && ChoiceOf(render.sampling.resample).linearLight)
        arguments.emplace_back("--linear");
    if (render.tone.dither != defaults.tone.dither)
        arguments.insert(arguments.end(), {"--dither", std::string(ChoiceOf(render.tone.dither).name)});
    if (render.tone.serpentine && ChoiceOf(render.tone.dither).serpentine) arguments.emplace_back("--serpentine");
    if (render.tone.brightness != defaults.tone.brightness)
        arguments.insert(arguments.end(), {"--brightness", std::to_string(render.tone.brightness)});
    if (render.tone.contrast != defaults.tone.contrast)
        arguments.insert(arguments.end(), {"--contrast", std::to_string(render.tone.contrast)});
}

}  // namespace

std::string ShellQuoted(const std::string& argument) {
    if (!argument.empty() && std::all_of(argument.begin(), argument.end(), plainInShell)) return argument;
    std::string quoted = "'";
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

ConversionCommand CommandLineFor(const ConversionHistory& history) {
    ConversionCommand command;
    std::vector<std::string>& arguments = command.arguments;
    arguments = {std::string(kProgram), "convert", asPath(history.input), "-o", asPath(history.texts.destination)};
    addModes(arguments, history.render);
    if (history.autoOrient) arguments.emplace_back("--auto-orient");
    if (history.inverted) arguments.emplace_back("--invert");
    if (history.quarterTurns % 4 != 0) arguments.insert(arguments.end(), {"--rotate", std::to_string(history.quarterTurns % 4)});
    addText(arguments, "--title", history.texts.title);
    addText(arguments, "--description", history.texts.description);
    for (const std::string& argument : arguments)
        command.shellLine += (command.shellLine.empty() ? "" : " ") + ShellQuoted(argument);
    return command;
}

}  // namespace greyport
