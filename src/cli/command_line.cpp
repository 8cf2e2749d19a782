#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <string>

namespace greyport {

namespace {

// A control character would break the add-in's text head, which the
// organiser reads as CR LF-ended and zero-ended lines.
std::string refuseControlCharacters(std::string& text) {
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32) return "the add-in's texts cannot hold control characters (code " + std::to_string(c) + " found)";
    }
    return {};
}

template <typename Mode>
using ModeNames = std::map<std::string, Mode>;

const ModeNames<StretchMode> kStretchModes = {{"none", StretchMode::None},
                                              {"4:5", StretchMode::Aspect45},
                                              {"fit", StretchMode::Fit},
                                              {"fit4:5", StretchMode::Fit45},
                                              {"full", StretchMode::Full}};
const ModeNames<DitherMode> kDitherModes = {
    {"none", DitherMode::None}, {"pattern", DitherMode::Pattern}, {"random", DitherMode::Random}};

// Accepts exactly one of the mode names. (CLI11's IsMember also lets some
// other spellings through, such as a bare number.)
template <typename Mode>
CLI::Validator oneOf(const ModeNames<Mode>& modes) {
    std::string names;
    for (const auto& entry : modes) names += (names.empty() ? "" : ", ") + entry.first;
    return CLI::Validator(
        [&modes, names](std::string& value) { return modes.count(value) ? std::string() : "must be one of " + names; },
        "");
}

void addConvertOptions(CLI::App& convert, ConvertRequest& request, std::string& stretch, std::string& dither) {
    convert.add_option("INPUT", request.inputs, "BMP, GIF or JPG pictures to convert, one add-in each")->required();
    convert.add_option("-o,--output", request.output,
                       "Where to write the add-in (only with a single INPUT). Default: the picture's path with .adn "
                       "in place of its extension");
    convert
        .add_option("--stretch", stretch,
                    "How the picture fills the 240 x 120 screen: none (unscaled, centred), 4:5 (widened by 5/4, "
                    "centred), fit (largest size that fits, own proportions), fit4:5 (as fit, widths counted at "
                    "5/4), full (stretched over the whole screen). Default: fit4:5")
        ->check(oneOf(kStretchModes))
        ->type_name("MODE");
    convert
        .add_option("--dither", dither,
                    "How greys become the four levels: none (thresholds), pattern (2 x 2 checkerboard), random. "
                    "Default: pattern")
        ->check(oneOf(kDitherModes))
        ->type_name("MODE");
    convert
        .add_option("--brightness", request.render.tone.brightness,
                    "0-256: the grey that becomes middle grey; higher is darker. Default: 128")
        ->check(CLI::Range(0, 256));
    convert
        .add_option("--contrast", request.render.tone.contrast,
                    "0-256: 0 doubles the contrast, 128 keeps it, 256 flattens the picture to grey. Default: 128")
        ->check(CLI::Range(0, 256));
    convert.add_flag("--invert", request.invert, "Turn the picture into its negative first");
    convert.add_option("--rotate", request.rotations, "Quarter turns counter-clockwise after inverting, 0-3")
        ->check(CLI::Range(0, 3));
    const CLI::Validator noControlCharacters(refuseControlCharacters, "");
    convert
        .add_option("--title", request.title,
                    "The add-in's title, at most 8 characters kept; may be empty. Default: the picture's file name "
                    "without extension")
        ->check(noControlCharacters);
    convert
        .add_option("--description", request.description,
                    "The add-in's description, at most 32 characters kept; may be empty. Default: \"Greyscale "
                    "Picture\"")
        ->check(noControlCharacters);
}

}  // namespace

std::variant<ConvertRequest, int> ParseCommandLine(int argc, char** argv) {
    CLI::App app{"Turns pictures into four-grey picture add-ins (.adn) for the organiser.", "greyport-cli"};
    app.set_version_flag("--version", GREYPORT_VERSION);
    app.require_subcommand(1);
    ConvertRequest request;
    std::string stretch = "fit4:5";
    std::string dither = "pattern";
    CLI::App* convert =
        app.add_subcommand("convert", "Convert each INPUT to an add-in, as the window would with the same settings");
    addConvertOptions(*convert, request, stretch, dither);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? kExitConverted : kExitUsage;
    }
    if (request.output && request.inputs.size() > 1) {
        std::cerr << "greyport-cli: -o can name the add-in of a single INPUT only; " << request.inputs.size()
                  << " were given\n";
        return kExitUsage;
    }
    request.render.stretch = kStretchModes.at(stretch);
    request.render.tone.dither = kDitherModes.at(dither);
    return request;
}

}  // namespace greyport
