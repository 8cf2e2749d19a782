/*
 * Turns the arguments into one of four requests, or into an exit status when help, the version or
 * a refusal has ended the run. ParseCommandLine declares the options with CLI11, each bound by
 * reference to a request that lives in that function, then parses and returns the request of the
 * command used. Values are checked one by one while CLI11 parses; rules that involve several
 * options, the file system or the terminal are checked afterwards by functions that return the
 * refusal's text, empty when there is none. Picture options come from the setting rows, so
 * convert, export and calibration read them alike.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/calibration_addin.h"
#include "conversion/error_text.h"
#include "conversion/picture_files.h"
#include "conversion/picture_frames.h"
#include "conversion/screen_greys_text.h"
#include "conversion/screen_look_text.h"
#include "conversion/setting_rows.h"
#include "conversion/standard_input.h"
#include "platform/paths.h"
#include "platform/terminal.h"

namespace greyport {

namespace {

// The row's refusal of a value, for CLI11 to print after the option's name.
CLI::Validator refusalOf(const SettingRow& row) {
    // CLI11 takes the returned text as the refusal and an empty one as acceptance. The lambda
    // keeps a reference to the row, so the row has to outlive the parser.
    return CLI::Validator(
        [&row](std::string& value) {
            // The check reads into a scratch command, so a refused value leaves no trace in the
            // request; the option's own callback reads the value again into the real one.
            PictureCommand scratch;
            return row.read(value, scratch);
        },
        "");
}

// A picture option of its row: its value read through the row, which
// words its refusal; CLI11 puts the option's name before it.
void addPictureOption(CLI::App& convert, const SettingRow& row, PictureCommand& command) {
    const std::string name(row.option);
    // A row without a value name is a plain flag: there is no value to check, and its read gets
    // empty text.
    if (row.valueName.empty()) {
        convert.add_flag_callback(name, [&row, &command] { ReadOption(row, "", command); }, HelpOf(row));
        return;
    }
    // CLI11 runs the check before the callback, so ReadOption sees only values the row has already
    // accepted.
    convert
        .add_option_function<std::string>(
            name, [&row, &command](const std::string& value) { ReadOption(row, value, command); }, HelpOf(row))
        ->check(refusalOf(row))
        ->type_name(std::string(row.valueName));
}

// Binds INPUT and -o to the request's fields and adds one option for each setting row. CLI11 fills
// them during the parse, so the request must stay where it is until then.
void addConvertOptions(CLI::App& convert, ConvertRequest& request) {
    convert
        .add_option("INPUT", request.inputs,
                    "Pictures to convert, one add-in each: BMP, GIF, JPEG, PNG or WebP files, or add-ins to convert "
                    "again (which keep their picture as it is: stretch none, dither none and the other settings "
                    "neutral, unless an option says otherwise); or folders of pictures (files of other types and "
                    "add-ins in a folder are skipped); or - for one picture read from standard input, its type told "
                    "by its first bytes, its title \"stdin\" unless --title gives one, its add-in where -o says "
                    "(- for standard output)")
        ->required();
    convert.add_option("-o,--output", request.output,
                       "Where to write the add-in (only with a single picture; - writes it to standard output, which "
                       "must not be a terminal), or an existing folder or one ending in / to hold every add-in. "
                       "Default: the picture's path with .adn in place of its extension");
    for (const SettingRow& row : SettingRows()) addPictureOption(convert, row, request.command);
}

void addBatchOptions(CLI::App& convert, ConvertRequest& request) {
    convert.add_flag("-r,--recursive", request.recursive,
                     "Also convert the pictures in the sub-folders of a folder INPUT; with -o DIR the add-ins keep "
                     "the sub-folders");
    // CLI11 refuses a number outside the range while parsing, so 0 or 1025 never gets as far as a
    // conversion.
    convert
        .add_option("-j,--jobs", request.jobs,
                    "Pictures converted at once, within one memory budget that very large pictures take one at a "
                    "time. Default: one per available processor")
        ->check(CLI::Range(1u, 1024u))
        ->type_name("N");
    convert.add_flag("-q,--quiet", request.quiet, "No progress line and no summary: only failures are told");
    convert.add_flag("--strict", request.strict,
                     "A picture whose data is cut or damaged fails; without it, it converts as far as it was read, "
                     "with a warning");
    CLI::Option* preview =
        convert.add_flag("--preview", request.preview,
                         "Also write what the organiser will show as a 240 x 120 PNG beside each add-in (NAME.png)");
    // The scale means nothing without a preview, so CLI11 refuses --preview-scale 3 unless
    // --preview is given too.
    convert
        .add_option("--preview-scale", request.previewScale,
                    "Enlarge the preview K times by repeating pixels, 1-16. Default: 1")
        ->check(CLI::Range(1, 16))
        ->type_name("K")
        ->needs(preview);
    convert.add_flag("--icon", request.icon, "Also write the 40 x 32 icon as a PNG beside each add-in (NAME.icon.png)");
    convert.add_flag("--frames", request.frames,
                     "Make an add-in of every frame of an animated GIF or WebP, as the animation shows it: "
                     "NAME-001.adn, NAME-002.adn and on, beside the picture or in -o DIR/, their titles numbered "
                     "within 8 characters. At most the first " +
                         std::to_string(kMostFramesConverted) +
                         " frames are converted; an animation of more fails after them");
}

void addInspectOptions(CLI::App& inspect, InspectRequest& request) {
    inspect.add_option("FILE", request.files,
                       "Add-in files (.adn) to look into; - reads one from standard input. Where the picture lies is "
                       "told by its first and last column and row, counted from 0, in the text and the JSON alike")
        ->required();
    inspect.add_flag("--json", request.json,
                     "Print the same as JSON, one array of files; a name that is not UTF-8 has U+FFFD "
                     "for its stray bytes and its bytes in hex as \"file_bytes\"");
    inspect.add_flag("--run", request.run,
                     "Also run the add-in's program on an emulated organiser and check that it shows the stored "
                     "planes, alternates them two to one and returns within its 1600 cycles");
}

// A colour of the panel's look, read as RRGGBB.
void addLookColour(CLI::App& exporter, const std::string& name, Colour& colour, const std::string& help) {
    // The help text takes its default from the colour as it stands now, before parsing, so the
    // shown default follows the initial value in the request. The colour is held by reference and
    // is overwritten only when the option is given.
    exporter
        .add_option_function<std::string>(
            name, [&colour](const std::string& value) { ReadLookColour(value, colour); },
            help + ". Default: " + LookColourText(colour))
        ->check(CLI::Validator(
            [](std::string& value) {
                // As with the setting rows, the check reads into a scratch colour and the callback
                // reads the accepted text once more into the request.
                Colour scratch;
                return ReadLookColour(value, scratch);
            },
            ""))
        ->type_name("RRGGBB");
}

void addLookOptions(CLI::App& exporter, ExportRequest& request) {
    // The callback compares with "screen" alone; this is enough because the IsMember check has by
    // then refused everything but the two names.
    exporter
        .add_option_function<std::string>(
            "--look", [&request](const std::string& value) { request.screenLook = value == "screen"; },
            "How the picture looks: plain (its greys) or screen (as the organiser's panel shows it: its tinted "
            "ground, its dark pixels' colour and, from --scale 3 up, the gaps between pixels). Default: plain")
        ->check(CLI::IsMember({"plain", "screen"}))
        ->type_name("LOOK");
    addLookColour(exporter, "--tint", request.look.tint, "With --look screen: the colour of the panel's ground");
    addLookColour(exporter, "--ink", request.look.ink, "With --look screen: the colour of its dark pixels");
}

// Binds the files and the scale, then offers those setting rows that have a help text for export.
// Their values go into request.screen, which starts as FreshCommand made it, so settings not given
// keep that command's values.
void addExportOptions(CLI::App& exporter, ExportRequest& request) {
    exporter.add_option("FILE", request.file, "The add-in file (.adn); - reads it from standard input")->required();
    exporter
        .add_option("-o,--output", request.output,
                    "The PNG to write the picture to; - writes it to standard output, which must not be a terminal")
        ->required();
    exporter.add_option("--scale", request.scale, "Enlarge the picture K times by repeating pixels, 1-16. Default: 1")
        ->check(CLI::Range(1, 16))
        ->type_name("K");
    exporter.add_option("--icon", request.icon, "Also write the 40 x 32 icon to this PNG");
    // The picture as the organiser's screen of those settings shows it: the
    // rows of convert's options, read the same way.
    for (const SettingRow& row : SettingRows())
        if (!row.shownHelp.empty())
            exporter
                .add_option_function<std::string>(
                    std::string(row.option),
                    [&row, &request](const std::string& value) { ReadOption(row, value, request.screen); },
                    ShownHelpOf(row))
                ->check(refusalOf(row))
                ->type_name(std::string(row.valueName));
    addLookOptions(exporter, request);
}

// The text in lines of at most width characters, broken at spaces.
std::string wrapped(const std::string& text, std::size_t width) {
    // line is the one being filled and lines holds those finished, each with its line break. With
    // width 7, "ab cde fgh" first fills "ab cde" (6 characters); adding " fgh" would make 10, so
    // the result is "ab cde", a break, and "fgh".
    std::string lines, line;
    std::size_t start = 0;
    while (start < text.size()) {
        // After the last word find returns npos, which min turns into the text's length; start
        // then passes the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        // The 1 counts the space that would join the word. The comma keeps both steps under the
        // if. A word longer than width is not split: it gets a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) lines += line + "\n", line.clear();
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    // The last line carries no break, so callers add the blank lines between paragraphs
    // themselves.
    return lines + line;
}

// What calibration's options said, resolved into its request once all are
// read (calibrationRefusal): whether --fine or --check was given, the greys
// given as its value, and those given by --greys or --patches.
struct CalibrationWords {
    bool fine = false;
    bool check = false;
    // One field serves both --fine and --check, as the two cannot be given together.
    std::optional<ScreenGreys> named;
    std::optional<ScreenGreys> given;
    // The option's name as typed, needed only to word a refusal.
    std::string givenBy;
};

// The greys written as --greys reads them.
ScreenGreys greysOf(const std::string& value) {
    // Goes through the same row as convert's --greys, into a scratch command from which only the
    // greys are kept. The option's check has accepted the value before this is called.
    PictureCommand read;
    ReadOption(RowOf("--greys"), value, read);
    return read.render.tone.greys;
}

// --fine or --check, with the greys as its value or, without one, from
// --greys or --patches.
CLI::Option* addKindOption(CLI::App& calibration, const std::string& name, bool& kind, CalibrationWords& words,
                           const std::string& help) {
    const SettingRow& row = RowOf("--greys");
    return calibration
        .add_option_function<std::string>(
            name,
            [&kind, &words](const std::string& value) {
                // The option takes no value or one. Without a value the text is empty: only the
                // kind is noted, and calibrationRefusal later looks for the greys among the other
                // options.
                kind = true;
                if (!value.empty()) words.named = greysOf(value);
            },
            help)
        ->expected(0, 1)
        ->check(refusalOf(row))
        ->type_name("[A,B]");
}

void addCalibrationOptions(CLI::App& calibration, CalibrationRequest& request, CalibrationWords& words) {
    calibration.add_option("-o,--output", request.output, "The add-in to write (.adn)")->required();
    CLI::Option* fine = addKindOption(calibration, "--fine", words.fine, words, "Write the finer add-in around the greys");
    CLI::Option* check = addKindOption(calibration, "--check", words.check, words, "Write the check add-in of the greys");
    // CLI11 refuses the two together, so calibrationRefusal can treat them as either one or the
    // other.
    fine->excludes(check);
    for (const std::string_view option : {"--greys", "--patches"}) {
        const SettingRow& row = RowOf(option);
        calibration
            .add_option_function<std::string>(
                std::string(option),
                [&row, &words, option](const std::string& value) {
                    // Both rows leave their result in the same tone.greys, so patch numbers and
                    // greys are the same thing from here on. The lambda copies option, since the
                    // loop variable is gone by the time CLI11 calls it.
                    PictureCommand read;
                    ReadOption(row, value, read);
                    words.given = read.render.tone.greys;
                    words.givenBy = std::string(option);
                },
                option == "--greys" ? "The greys for --fine or --check" : "The same, as the patches chosen")
            ->check(refusalOf(row))
            ->type_name(std::string(row.valueName));
    }
    // Each text is wrapped by itself, because wrapped breaks only at spaces and would count a line
    // break inside a text as an ordinary character.
    calibration.footer(
        "\n" + wrapped(CalibrationReadingText() +
                           " Give convert the two patch numbers, or the greys they stand for, as its screen "
                           "greys (greyport-cli convert --help tells how): every dither but " +
                           FixedDitherNames() + " then aims at them, and the preview shows them.",
                       79) +
        "\n\n" + wrapped(FineCalibrationReadingText(), 79) + "\n\n" + wrapped(CheckReadingText(), 79));
}
// Why the greys of the finer or check add-in cannot be told; empty when
// they can, and are put in the request.
std::string calibrationRefusal(const CalibrationWords& words, CalibrationRequest& request) {
    // The coarse add-in takes no greys, so greys given without --fine or --check are refused
    // rather than silently dropped.
    if (!words.fine && !words.check) return words.given ? CalibrationGreysUnusedText(words.givenBy) : std::string();
    const std::string_view option = words.fine ? "--fine" : "--check";
    // Greys from two places are refused even when they agree. Otherwise one source is enough:
    // "--fine --patches 11,12" fills given, "--check 101,196" fills named, and the line below puts
    // whichever is set into the request.
    if (words.named && words.given) return CalibrationGreysTwiceText(option, words.givenBy);
    if (!words.named && !words.given) return CalibrationGreysMissingText(option);
    (words.fine ? request.fine : request.check) = words.named ? *words.named : *words.given;
    return {};
}

// A raw string, so the line breaks and the columns appear in the help just as they are typed here.
constexpr const char* kExamples = R"(
Commands, with an example each:
  convert      greyport-cli convert photo.jpg --stretch fit --dither random --title Harbour
               greyport-cli convert -r -j 2 --preview -o add-ins/ holiday/
               greyport-cli convert photo.jpg --dither dbs --greys 97,182
               curl -s https://example.org/cat.gif | greyport-cli convert - --frame 3 -o - > cat.adn
               greyport-cli convert --frames -o frames/ cat.gif
  inspect      greyport-cli inspect --run photo.adn
  export       greyport-cli export photo.adn -o photo.png --scale 2 --icon photo-icon.png
  calibration  greyport-cli calibration -o greys.adn
               greyport-cli calibration --fine --patches 11,12 -o fine.adn
               greyport-cli calibration --check 101,196 -o check.adn
)";

// Standard input and output as INPUT and -o take them: one picture read,
// one add-in written, to somewhere not a terminal.
std::string refuseStandardStreams(const ConvertRequest& request) {
    const auto stdins = std::count(request.inputs.begin(), request.inputs.end(), kStandardStreamName);
    // Standard input can be read through only once, so a second "-" would have nothing left to
    // read.
    if (stdins > 1) return StandardInputTwiceText();
    // A picture from standard input has no path beside which its add-in could go.
    if (stdins == 1 && !request.output) return StandardInputNeedsOutputText();
    if (request.frames && request.command.given.contains("--frame")) return FrameAndFramesText();
    // The checks below concern an add-in written to standard output. An optional without a value
    // is unequal to the name, so a command line without -o leaves here too.
    if (request.output != kStandardStreamName) return {};
    if (request.frames) return FramesToStandardOutputText();
    // Previews and icons take their names from the add-in's path, and a stream has none to give.
    if (request.preview || request.icon) return StandardOutputAloneText();
    if (IsTerminal(StandardStream::Output)) return TerminalOutputText("add-in");
    return {};
}

// A request the parser cannot refuse on its own: -o naming one file for
// several inputs.
std::string refuseOutputForInputs(const ConvertRequest& request) {
    // Counts the inputs as given, so a folder is one here. "a.png b.png -o all.adn" is refused at
    // this point, while a single folder with -o all.adn passes and is refused by PlanBatch, which
    // looks into it.
    if (!request.output || request.inputs.size() <= 1 || OutputIsFolder(*request.output)) return {};
    return OneOutputForInputsText(request.inputs.size());
}

// An add-in named as a picture would be taken for one by everything that
// goes by the name.
std::string refuseAddinNamedAsPicture(const ConvertRequest& request) {
    const std::optional<std::string>& output = request.output;
    // A name that IsAddinFile accepts passes even if IsPictureFile accepts it as well.
    if (!output || OutputIsFolder(*output) || !IsPictureFile(*output) || IsAddinFile(*output)) return {};
    return AddinNamedAsPictureText(*output);
}

// A folder for the add-ins that is a file cannot hold one of them: said once,
// before any picture is read.
std::string refuseFileAsOutputFolder(const ConvertRequest& request) {
    // Only a path ending in "/" claims to be a folder; an existing file named without the slash is
    // an ordinary output.
    if (!request.output || !request.output->ends_with('/')) return {};
    // Strips every slash at the end, so the file system is asked about the file itself:
    // "out.txt//" becomes "out.txt". For "/" alone find_last_not_of gives npos, and adding 1 wraps
    // to 0, which leaves an empty name that is let through below.
    const std::string named = request.output->substr(0, request.output->find_last_not_of('/') + 1);
    // A folder that does not exist yet is no refusal: PlanBatch marks its jobs to make it.
    if (named.empty() || !Exists(named) || IsFolder(named)) return {};
    return OutputFolderIsFileText(*request.output, named);
}

// The first argument when it is meant as a command but names none: CLI11
// would only say that one is required.
std::string refuseUnknownCommand(const CLI::App& app, int argc, char** argv) {
    // An argument starting with "-" is an option such as --help or --version, which CLI11 handles
    // itself.
    if (argc < 2 || argv[1][0] == '-') return {};
    std::vector<std::string> commands;
    // The filter that accepts everything is needed: without one CLI11 lists only the commands
    // already parsed, and nothing has been parsed at this point.
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (command->check_name(argv[1])) return {};
        commands.push_back(command->get_name());
    }
    return UnknownCommandText(argv[1], commands);
}

constexpr std::string_view kProgram = "greyport-cli";

// The arguments as CLI11 takes them, last first. CLI11 reads "--title=" as a
// title still to come and takes the next argument for it, so an option
// given an empty value with "=" gets the value as an argument of its own,
// which CLI11 reads as the empty text it is. After "--" every argument is a
// file's name, left as it is.
std::vector<std::string> argumentsOf(int argc, char** argv) {
    // Splits the arguments in reading order and reverses them at the end, so a split value still
    // follows its option when CLI11 takes arguments from the back. "convert a.png --title="
    // becomes convert, a.png, --title and an empty text before the reversal.
    std::vector<std::string> arguments;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only the splitting stops here; the "--" itself is still passed on, as CLI11 needs it to
        // end the options too.
        if (argument == "--") options = false;
        // The first "=" has to be the last character: "--title=" is split, while "--title=a=" has
        // its first "=" earlier and stays whole.
        if (options && argument.starts_with("--") && argument.find('=') == argument.size() - 1) {
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
            arguments.emplace_back();
        } else {
            arguments.emplace_back(argument);
        }
    }
    std::reverse(arguments.begin(), arguments.end());
    return arguments;
}

}  // namespace

int RefuseCommandLine(const std::string& message, std::string_view command) {
    std::cerr << UsageRefusalText(kProgram, message, command);
    return kExitUsage;
}

void PrintWarnings(const std::vector<std::string>& warnings) {
    // Callers may pass on the result of a check unexamined, as RunCalibration does with
    // CloseGreysWarning, so empty texts are skipped here.
    for (const std::string& warning : warnings)
        if (!warning.empty()) std::cerr << ProgramWarningText(kProgram, warning);
}

bool OutputIsFolder(const std::string& output) {
    // The slash is tested first, so a folder still to be made counts. A missing path without it is
    // taken as a file: "-o out" writes a file named out unless a folder of that name exists.
    return output.ends_with('/') || IsFolder(output);
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
    CLI::App app{"Turns pictures into four-grey picture add-ins (.adn) for the organiser.", std::string(kProgram)};
    // The command whose words were refused, for its own help.
    std::string refused;
    // Called from app.exit below. It reads refused by reference, so the name set in the catch
    // block is the one the message points to.
    app.failure_message(
        [&refused](const CLI::App*, const CLI::Error& e) { return UsageRefusalText(kProgram, e.what(), refused); });
    app.set_version_flag("--version", GREYPORT_VERSION);
    app.require_subcommand(1);
    // The requests are declared before the parse and filled by it; the options hold references to
    // them, so none may be moved or go out of scope earlier.
    ConvertRequest request;
    CLI::App* convert =
        app.add_subcommand("convert", "Convert each INPUT to an add-in, as the window would with the same settings");
    addConvertOptions(*convert, request);
    addBatchOptions(*convert, request);
    InspectRequest inspectRequest;
    CLI::App* inspect = app.add_subcommand("inspect", "Tell what each add-in holds and whether it is sound");
    addInspectOptions(*inspect, inspectRequest);
    ExportRequest exportRequest;
    CLI::App* exporter = app.add_subcommand("export", "Write an add-in's picture, and its icon, as PNG");
    addExportOptions(*exporter, exportRequest);
    CalibrationRequest calibrationRequest;
    CalibrationWords calibrationWords;
    CLI::App* calibration = app.add_subcommand(
        "calibration", "Write an add-in to read your organiser's own greys off its screen");
    addCalibrationOptions(*calibration, calibrationRequest, calibrationWords);
    // Set last, so the commands' own help does not repeat it.
    app.footer(kExamples);

    // Has to come before the parse, whose own error for a mistyped command would not name it.
    if (const std::string refusal = refuseUnknownCommand(app, argc, argv); !refusal.empty())
        return RefuseCommandLine(refusal);
    try {
        std::vector<std::string> arguments = argumentsOf(argc, argv);
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        // A command counts as parsed once CLI11 has begun on it, even if one of its options then
        // failed, so this finds the command whose help is of use. With an error before any
        // command, refused stays empty.
        for (const CLI::App* command : {convert, inspect, exporter, calibration})
            if (command->parsed()) refused = command->get_name();
        // CLI11 also throws to show help or the version, with exit code 0. Its various codes for
        // real errors are all turned into kExitUsage.
        return app.exit(e) == 0 ? kExitConverted : kExitUsage;
    }
    if (inspect->parsed()) return inspectRequest;
    if (exporter->parsed()) return exportRequest;
    if (calibration->parsed()) {
        // Checked only after the whole parse, as --greys may stand before or after --fine and
        // --check.
        if (const std::string refusal = calibrationRefusal(calibrationWords, calibrationRequest); !refusal.empty())
            return RefuseCommandLine(refusal, "calibration");
        return calibrationRequest;
    }
    // Exactly one command is required and the other three have returned, so this is convert. All
    // five checks run before the loop starts; the first refusal in this order is the one printed,
    // so a command line with several faults is told one at a time.
    for (const std::string& refusal : {refuseOutputForInputs(request), refuseStandardStreams(request),
                                       refuseFileAsOutputFolder(request),
                                       refuseAddinNamedAsPicture(request), CommandRefusal(request.command)})
        if (!refusal.empty()) return RefuseCommandLine(refusal, "convert");
    return request;
}

}  // namespace greyport
