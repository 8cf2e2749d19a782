#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "pipeline/error_diffusion.h"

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

// A flag that would change nothing with the other settings is refused
// rather than silently ignored.
std::string refuseIdleFlags(const RenderSettings& render) {
    if (render.sampling.linearLight && render.sampling.resample != Resample::Area)
        return "--linear averages in linear light and needs --resample area";
    if (render.tone.serpentine && !DiffusesErrors(render.tone.dither))
        return "--serpentine needs an error-diffusion --dither (floyd-steinberg, atkinson, jarvis, stucki, burkes, "
               "sierra, sierra-two-row or sierra-lite)";
    return {};
}

template <typename Mode>
using ModeNames = std::map<std::string, Mode>;

const ModeNames<StretchMode> kStretchModes = {{"none", StretchMode::None},
                                              {"4:5", StretchMode::Aspect45},
                                              {"fit", StretchMode::Fit},
                                              {"fit4:5", StretchMode::Fit45},
                                              {"full", StretchMode::Full}};
const ModeNames<DitherMode> kDitherModes = {{"none", DitherMode::None},
                                            {"pattern", DitherMode::Pattern},
                                            {"random", DitherMode::Random},
                                            {"floyd-steinberg", DitherMode::FloydSteinberg},
                                            {"atkinson", DitherMode::Atkinson},
                                            {"jarvis", DitherMode::Jarvis},
                                            {"stucki", DitherMode::Stucki},
                                            {"burkes", DitherMode::Burkes},
                                            {"sierra", DitherMode::Sierra},
                                            {"sierra-two-row", DitherMode::SierraTwoRow},
                                            {"sierra-lite", DitherMode::SierraLite},
                                            {"bayer4", DitherMode::Bayer4},
                                            {"bayer8", DitherMode::Bayer8},
                                            {"blue-noise", DitherMode::BlueNoise},
                                            {"dbs", DitherMode::Dbs}};
const ModeNames<Resample> kResamplings = {{"nearest", Resample::Nearest}, {"area", Resample::Area}};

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

// The option values that are names, turned into settings after parsing.
struct ModeOptions {
    std::string stretch = "fit4:5";
    std::string dither = "pattern";
    std::string resample = "nearest";
};

void addConvertOptions(CLI::App& convert, ConvertRequest& request, ModeOptions& modes) {
    convert
        .add_option("INPUT", request.inputs,
                    "Pictures to convert, one add-in each: BMP, GIF, JPEG, PNG or WebP files, or add-ins to convert "
                    "again; or folders of pictures (files of other types and add-ins in a folder are skipped)")
        ->required();
    convert.add_option("-o,--output", request.output,
                       "Where to write the add-in (only with a single picture), or an existing folder or one ending "
                       "in / to hold every add-in. Default: the picture's path with .adn in place of its extension");
    convert
        .add_option("--stretch", modes.stretch,
                    "How the picture fills the 240 x 120 screen: none (unscaled, centred), 4:5 (widened by 5/4, "
                    "centred), fit (largest size that fits, own proportions), fit4:5 (as fit, widths counted at "
                    "5/4), full (stretched over the whole screen). Default: fit4:5")
        ->check(oneOf(kStretchModes))
        ->type_name("MODE");
    convert
        .add_option("--resample", modes.resample,
                    "How each screen pixel gets its grey from the picture: nearest (the one picture pixel at its "
                    "middle, as the window does), area (the mean of the whole picture area it covers; smoother, "
                    "without the jagged noise of fine detail). Default: nearest")
        ->check(oneOf(kResamplings))
        ->type_name("MODE");
    convert.add_flag("--linear", request.render.sampling.linearLight,
                     "With --resample area: average light intensities (sRGB undone and redone) rather than grey "
                     "values, which keeps fine light detail on dark ground as bright as it looks");
    convert
        .add_option("--dither", modes.dither,
                    "How greys become the four levels: none (thresholds), pattern (2 x 2 checkerboard), random; "
                    "error diffusion floyd-steinberg, atkinson, jarvis, stucki, burkes, sierra, sierra-two-row, "
                    "sierra-lite; ordered bayer4, bayer8, blue-noise; dbs (direct binary search). Default: pattern")
        ->check(oneOf(kDitherModes))
        ->type_name("MODE");
    convert.add_flag("--serpentine", request.render.tone.serpentine,
                     "With an error-diffusion dither: run every other row right to left");
    convert
        .add_option("--brightness", request.render.tone.brightness,
                    "0-256: the grey that becomes middle grey; higher is darker. Default: 128")
        ->check(CLI::Range(0, 256));
    convert
        .add_option("--contrast", request.render.tone.contrast,
                    "0-256: 0 doubles the contrast, 128 keeps it, 256 flattens the picture to grey. Default: 128")
        ->check(CLI::Range(0, 256));
    convert.add_flag("--auto-orient", request.autoOrient,
                     "Turn JPEG, PNG and WebP pictures upright by their EXIF orientation first (mirrored ones are "
                     "mirrored back)");
    convert.add_flag("--invert", request.invert, "Turn the picture into its negative first");
    convert.add_option("--rotate", request.rotations, "Quarter turns counter-clockwise after inverting, 0-3")
        ->check(CLI::Range(0, 3));
    const CLI::Validator noControlCharacters(refuseControlCharacters, "");
    convert
        .add_option("--title", request.title,
                    "The add-in's title, at most 8 characters kept; may be empty. Default: the picture's file name "
                    "without extension, or an add-in's own title")
        ->check(noControlCharacters);
    convert
        .add_option("--description", request.description,
                    "The add-in's description, at most 32 characters kept; may be empty. Default: \"Greyscale "
                    "Picture\", or an add-in's own description")
        ->check(noControlCharacters);
}

void addBatchOptions(CLI::App& convert, ConvertRequest& request) {
    convert.add_flag("-r,--recursive", request.recursive,
                     "Also convert the pictures in the sub-folders of a folder INPUT; with -o DIR the add-ins keep "
                     "the sub-folders");
    convert.add_option("-j,--jobs", request.jobs, "Pictures converted at once. Default: one per available processor")
        ->check(CLI::Range(1u, 1024u))
        ->type_name("N");
    convert.add_flag("-q,--quiet", request.quiet, "No progress line on a terminal");
    CLI::Option* preview =
        convert.add_flag("--preview", request.preview,
                         "Also write what the organiser will show as a 240 x 120 PNG beside each add-in (NAME.png)");
    convert
        .add_option("--preview-scale", request.previewScale,
                    "Enlarge the preview K times by repeating pixels, 1-16. Default: 1")
        ->check(CLI::Range(1, 16))
        ->type_name("K")
        ->needs(preview);
    convert.add_flag("--icon", request.icon, "Also write the 40 x 32 icon as a PNG beside each add-in (NAME.icon.png)");
}

void addInspectOptions(CLI::App& inspect, InspectRequest& request) {
    inspect.add_option("FILE", request.files, "Add-in files (.adn) to look into")->required();
    inspect.add_flag("--json", request.json, "Print the same as JSON, one array of files");
    inspect.add_flag("--run", request.run,
                     "Also run the add-in's program on an emulated organiser and check that it shows the stored "
                     "planes, alternates them two to one and returns within its 1600 cycles");
}

void addExportOptions(CLI::App& exporter, ExportRequest& request) {
    exporter.add_option("FILE", request.file, "The add-in file (.adn)")->required();
    exporter.add_option("-o,--output", request.output, "The PNG to write the picture to")->required();
    exporter.add_option("--scale", request.scale, "Enlarge the picture K times by repeating pixels, 1-16. Default: 1")
        ->check(CLI::Range(1, 16))
        ->type_name("K");
    exporter.add_option("--icon", request.icon, "Also write the 40 x 32 icon to this PNG");
}

constexpr const char* kExamples = R"(
Commands, with an example each:
  convert  greyport-cli convert photo.jpg --stretch fit --dither random --title Harbour
           greyport-cli convert -r -j 2 --preview -o add-ins/ holiday/
  inspect  greyport-cli inspect --run photo.adn
  export   greyport-cli export photo.adn -o photo.png --scale 2 --icon photo-icon.png
)";

// A request the parser cannot refuse on its own: -o naming one file for
// several inputs.
bool outputFitsInputs(const ConvertRequest& request) {
    if (!request.output || request.inputs.size() <= 1 || OutputIsFolder(*request.output)) return true;
    std::cerr << "greyport-cli: -o can name the add-in of a single INPUT only; " << request.inputs.size()
              << " were given\n";
    return false;
}

}  // namespace

bool OutputIsFolder(const std::string& output) {
    return output.ends_with('/') || std::filesystem::is_directory(output);
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    CLI::App app{"Turns pictures into four-grey picture add-ins (.adn) for the organiser.", "greyport-cli"};
    app.set_version_flag("--version", GREYPORT_VERSION);
    app.require_subcommand(1);
    ConvertRequest request;
    ModeOptions modes;
    CLI::App* convert =
        app.add_subcommand("convert", "Convert each INPUT to an add-in, as the window would with the same settings");
    addConvertOptions(*convert, request, modes);
    addBatchOptions(*convert, request);
    InspectRequest inspectRequest;
    CLI::App* inspect = app.add_subcommand("inspect", "Tell what each add-in holds and whether it is sound");
    addInspectOptions(*inspect, inspectRequest);
    ExportRequest exportRequest;
    CLI::App* exporter = app.add_subcommand("export", "Write an add-in's picture, and its icon, as PNG");
    addExportOptions(*exporter, exportRequest);
    // Set last, so the commands' own help does not repeat it.
    app.footer(kExamples);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? kExitConverted : kExitUsage;
    }
    if (inspect->parsed()) return inspectRequest;
    if (exporter->parsed()) return exportRequest;
    if (!outputFitsInputs(request)) return kExitUsage;
    request.render.stretch = kStretchModes.at(modes.stretch);
    request.render.tone.dither = kDitherModes.at(modes.dither);
    request.render.sampling.resample = kResamplings.at(modes.resample);
    if (const std::string refusal = refuseIdleFlags(request.render); !refusal.empty()) {
        std::cerr << "greyport-cli: " << refusal << "\n";
        return kExitUsage;
    }
    return request;
}

}  // namespace greyport
