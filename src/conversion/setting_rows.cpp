#include "conversion/setting_rows.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "conversion/addin_text_rule.h"
#include "conversion/calibration_addin.h"
#include "conversion/crop_text.h"
#include "conversion/picture_frames.h"
#include "conversion/screen_greys_text.h"
#include "pipeline/calibration_picture.h"
#include "conversion/setting_row_table.h"

namespace greyport {

namespace {

// Where a row's help names its range and its default: filled in from the
// row whenever the help is shown (HelpOf), so that it says what the row
// holds.
constexpr std::string_view kRangeMark = "{range}", kDefaultMark = "{default}";

// The names of the choices the predicate picks, as a list in words: "a",
// "a or b", "a, b or c".
template <typename Choice, typename Picks>
std::string namesWhere(std::span<const Choice> choices, Picks picks) {
    // The names are gathered before they are joined, because " or " goes before the last one
    // picked, and which one that is shows only when all choices have been seen.
    std::vector<std::string_view> names;
    for (const Choice& choice : choices)
        if (picks(choice)) names.push_back(choice.name);
    std::string list;
    // The first name is tested for before the last, so that a single name, which is both, gets no
    // " or ". With a, b and c the joins are "", ", " and " or ". When nothing is picked the list
    // is empty.
    for (std::size_t i = 0; i < names.size(); ++i)
        list += std::string(i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    return list;
}

template <typename Choice>
std::string allNames(std::span<const Choice> choices) {
    return namesWhere(choices, [](const Choice&) { return true; });
}

// The modes of a kind in the words of the option's help: each name with its
// note, and names in a row that share a note listed before it once, e.g.
// "none (thresholds), bayer4, bayer8 (ordered)"; then the row's default.
template <typename Choice>
std::string modesHelp(std::string_view what, std::span<const Choice> choices) {
    std::string help = std::string(what) + ": ";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        help += std::string(i == 0 ? "" : ", ") + std::string(choices[i].name);
        if (i + 1 == choices.size() || choices[i + 1].note != choices[i].note)
            help += " (" + std::string(choices[i].note) + ")";
    }
    return help + ". Default: " + std::string(kDefaultMark);
}

// Turns the choices of a kind into the items of a row's modes, in the order of the choices. It
// draws on the same list as the row's help and readMode, so the three agree on the names.
template <typename Choice>
std::vector<ModeItem> itemsOf(std::span<const Choice> choices) {
    std::vector<ModeItem> items;
    for (const Choice& c : choices) items.push_back({c.name, c.caption, c.note});
    return items;
}

// The mode a name names, exactly (no other spelling, no number).
template <typename Choice, typename Mode>
std::string readMode(std::string_view value, std::span<const Choice> choices, Mode& mode) {
    // A name in another case is not found. On a refusal mode keeps the value it had, and the
    // message lists every name that would have been accepted.
    const auto found = std::find_if(choices.begin(), choices.end(), [&](const Choice& c) { return c.name == value; });
    if (found == choices.end()) return "must be one of " + allNames(choices);
    mode = found->value;
    return {};
}

// A whole decimal number within the row's range.
std::string readNumber(std::string_view value, int lowest, int highest, int& number) {
    // The number is read into a local first, so that a refused value leaves the command's own
    // number as it was.
    int read = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), read);
    // Text that is no number, a number with something after it such as "12x", one too large for an
    // int and one outside the range all get the same message. For --rotate, "4" gives "Value 4 not
    // in range 0 to 3". Both ends of the range are accepted.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || read < lowest || read > highest)
        return "Value " + std::string(value) + " not in range " + std::to_string(lowest) + " to " +
               std::to_string(highest);
    number = read;
    return {};
}

// Stores a title or description if AddinTextRefusal has nothing against it, and otherwise leaves
// the old one. An accepted empty text is stored as a set but empty optional, which is not the same
// as no text given.
std::string readText(AddinText which, std::string_view value, std::optional<std::string>& text) {
    std::string refusal = AddinTextRefusal(which, value);
    if (refusal.empty()) text = std::string(value);
    return refusal;
}

using Words = std::vector<std::string>;

// A flag is one word with no value after it, so the reader must not take the next word for its
// value; the row says so by leaving valueName out.
void addFlag(bool set, std::string_view option, Words& words) {
    if (set) words.emplace_back(option);
}

// The option and its value go in as two separate words, which is what a reader expects of a row
// with a valueName.
void addValue(bool differs, std::string_view option, std::string value, Words& words) {
    if (differs) words.insert(words.end(), {std::string(option), std::move(value)});
}

// A text in one word with its option, so that one starting with "-" is not
// taken for an option.
void addText(const std::optional<std::string>& text, std::string_view option, Words& words) {
    // A set but empty title still gives "--title=", while an unset one gives no word at all. The
    // reader splits at the first '=', so a text may itself contain one: "--title=a=b" comes back
    // as "a=b".
    if (text) words.push_back(std::string(option) + "=" + *text);
}

// The valueText of a flag's row: an unset flag has the empty text, not "off".
std::string flagText(bool set) { return set ? "on" : ""; }

// The patch numbers the command's greys were given as, where they were.
std::optional<std::array<int, 2>> patchesOf(const PictureCommand& c) {
    return c.render.tone.greys.byPatches ? PatchesOfGreys(c.render.tone.greys) : std::nullopt;
}

// Whatever way each was given.
bool greysDiffer(const PictureCommand& c, const PictureCommand& d) {
    return GreysOfLevels(c.render.tone.greys) != GreysOfLevels(d.render.tone.greys);
}

std::string closeGreys(const RenderSettings& s) { return CloseGreysWarning(s.tone.greys); }

// This and serpentineAllowed are used twice each: as the row's allowed, which CommandRefusal asks,
// and in the row's write. A flag that its mode does not support is therefore left out of the
// words, even though the settings still hold it.
bool linearAllowed(const RenderSettings& s) { return ChoiceOf(s.sampling.resample).linearLight; }
bool serpentineAllowed(const RenderSettings& s) { return ChoiceOf(s.tone.dither).serpentine; }

constexpr int kMostFrames = kMostFramesConverted;
// The bounds are named once because a row uses them both in its read and as its lowest and
// highest; a change here reaches both. The tone's range has 257 values, as 256 itself is allowed.
constexpr int kLowestTone = 0, kHighestTone = 256, kMostQuarterTurns = 3;

// A range as help gives it: "0-256".
std::string rangeText(int lowest, int highest) { return std::to_string(lowest) + "-" + std::to_string(highest); }

std::vector<SettingRow> makeRows() {
    return {
        // Photos are turned upright unless --no-auto-orient says not to, so
        // that a phone's portrait photo is not shown on its side; the option
        // that asks for the default stays accepted. The later row wins when
        // both are given.
        {.option = "--auto-orient",
         .help = "Turn JPEG, PNG and WebP pictures upright by their EXIF orientation first (mirrored ones are "
                 "mirrored back), as is the default",
         .read = [](std::string_view, PictureCommand& c) { return c.autoOrient = true, std::string(); },
         .write = [](const PictureCommand& c, const PictureCommand& d,
                     Words& w) { addFlag(c.autoOrient && !d.autoOrient, "--auto-orient", w); },
         .caption = "Turn photos upright",
         .remembered = true},
        {.option = "--no-auto-orient",
         .help = "Keep JPEG, PNG and WebP pictures in the order they are stored in, whatever their EXIF orientation",
         .read = [](std::string_view, PictureCommand& c) { return c.autoOrient = false, std::string(); },
         .write = [](const PictureCommand& c, const PictureCommand& d,
                     Words& w) { addFlag(!c.autoOrient && d.autoOrient, "--no-auto-orient", w); },
         .remembered = true},
        {.option = "--frame",
         .valueName = "N",
         .help = "Take frame N of an animated GIF or WebP, " + std::string(kRangeMark) +
                 ", as the animation shows it. Default: " + std::string(kDefaultMark),
         .read = [](std::string_view v, PictureCommand& c) { return readNumber(v, 1, kMostFrames, c.frame); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.frame != d.frame, "--frame", std::to_string(c.frame), w);
             },
         .defaultValue = "1",
         .lowest = 1,
         .highest = kMostFrames},
        {.option = "--invert",
         .help = "Turn the picture into its negative first",
         .read = [](std::string_view, PictureCommand& c) { return c.edits.invert = true, std::string(); },
         .write = [](const PictureCommand& c, const PictureCommand&,
                     Words& w) { addFlag(c.edits.invert, "--invert", w); }},
        {.option = "--rotate",
         .valueName = "N",
         .help = "Quarter turns counter-clockwise after inverting, " + std::string(kRangeMark),
         .read = [](std::string_view v,
                    PictureCommand& c) { return readNumber(v, 0, kMostQuarterTurns, c.edits.quarterTurns); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.edits.quarterTurns != d.edits.quarterTurns, "--rotate",
                          std::to_string(c.edits.quarterTurns), w);
             },
         .highest = kMostQuarterTurns},
        {.option = "--flip",
         .valueName = "h|v",
         .help = "After turning, mirror the picture: h left to right, v top to bottom",
         .read =
             [](std::string_view v, PictureCommand& c) {
                 if (v != "h" && v != "v") return std::string("must be h or v");
                 c.edits.flip = v == "h" ? ReducedEdits::Flip::Horizontal : ReducedEdits::Flip::Vertical;
                 return std::string();
             },
         .write =
             [](const PictureCommand& c, const PictureCommand&, Words& w) {
                 if (c.edits.flip != ReducedEdits::Flip::None)
                     addValue(true, "--flip", c.edits.flip == ReducedEdits::Flip::Horizontal ? "h" : "v", w);
             }},
        {.option = "--crop",
         .valueName = "X,Y,W,H",
         .help = "Lay out only this part of the picture (as it is after the edits), as if it were the whole: X,Y "
                 "its top-left pixel, W x H its size, at least 1 x 1. A picture it does not fit inside fails",
         .read =
             [](std::string_view v, PictureCommand& c) {
                 c.render.crop = ParseCrop(v);
                 return c.render.crop ? std::string() : std::string(kCropFormRefusal);
             },
         .write =
             [](const PictureCommand& c, const PictureCommand&, Words& w) {
                 if (c.render.crop) addValue(true, "--crop", CropText(*c.render.crop), w);
             },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.crop = from.crop; },
         .relayout = true},
        {.option = "--stretch",
         .valueName = "MODE",
         .help = modesHelp("How the picture fills the 240 x 120 screen", StretchChoices()),
         .read = [](std::string_view v, PictureCommand& c) { return readMode(v, StretchChoices(), c.render.stretch); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.render.stretch != d.render.stretch, "--stretch",
                          std::string(ChoiceOf(c.render.stretch).name), w);
             },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.stretch = from.stretch; },
         .valueText = [](const RenderSettings& s) { return std::string(ChoiceOf(s.stretch).name); },
         .defaultValue = "fit4:5",
         .caption = "Stretch",
         .modes = itemsOf(StretchChoices()),
         .relayout = true,
         .remembered = true},
        {.option = "--resample",
         .valueName = "MODE",
         .help = modesHelp("How each screen pixel gets its grey from the picture", ResampleChoices()),
         .read = [](std::string_view v,
                    PictureCommand& c) { return readMode(v, ResampleChoices(), c.render.sampling.resample); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.render.sampling.resample != d.render.sampling.resample, "--resample",
                          std::string(ChoiceOf(c.render.sampling.resample).name), w);
             },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.sampling.resample = from.sampling.resample; },
         .valueText = [](const RenderSettings& s) { return std::string(ChoiceOf(s.sampling.resample).name); },
         .defaultValue = "nearest",
         .caption = "Sampling",
         .modes = itemsOf(ResampleChoices()),
         .relayout = true,
         .remembered = true},
        {.option = "--linear",
         .help = "With --resample area: average light intensities (sRGB undone and redone) rather than grey values, "
                 "which keeps fine light detail on dark ground as bright as it looks",
         .read = [](std::string_view,
                    PictureCommand& c) { return c.render.sampling.linearLight = true, std::string(); },
         .write = [](const PictureCommand& c, const PictureCommand&,
                     Words& w) { addFlag(c.render.sampling.linearLight && linearAllowed(c.render), "--linear", w); },
         .take = [](const RenderSettings& from,
                    RenderSettings& to) { to.sampling.linearLight = from.sampling.linearLight; },
         .allowedBy = "--resample",
         .allowed = linearAllowed,
         .valueText = [](const RenderSettings& s) { return flagText(s.sampling.linearLight); },
         .caption = "Linear light",
         .relayout = true,
         .needs = "--linear averages in linear light and needs --resample " +
                  namesWhere(ResampleChoices(), [](const ResampleChoice& c) { return c.linearLight; }),
         .remembered = true},
        {.option = "--dither",
         .valueName = "MODE",
         .help = modesHelp("How greys become the four levels", DitherChoices()),
         .read = [](std::string_view v,
                    PictureCommand& c) { return readMode(v, DitherChoices(), c.render.tone.dither); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.render.tone.dither != d.render.tone.dither, "--dither",
                          std::string(ChoiceOf(c.render.tone.dither).name), w);
             },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.tone.dither = from.tone.dither; },
         .valueText = [](const RenderSettings& s) { return std::string(ChoiceOf(s.tone.dither).name); },
         .defaultValue = "pattern",
         .caption = "Dither",
         .modes = itemsOf(DitherChoices()),
         .remembered = true},
        {.option = "--serpentine",
         .help = "With an error-diffusion dither: run every other row right to left",
         .read = [](std::string_view, PictureCommand& c) { return c.render.tone.serpentine = true, std::string(); },
         .write = [](const PictureCommand& c, const PictureCommand&,
                     Words& w) { addFlag(c.render.tone.serpentine && serpentineAllowed(c.render), "--serpentine", w); },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.tone.serpentine = from.tone.serpentine; },
         .allowedBy = "--dither",
         .allowed = serpentineAllowed,
         .valueText = [](const RenderSettings& s) { return flagText(s.tone.serpentine); },
         .caption = "Serpentine",
         .needs = "--serpentine needs an error-diffusion --dither (" +
                  namesWhere(DitherChoices(), [](const DitherChoice& c) { return c.serpentine; }) + ")",
         .remembered = true},
        // The screen's greys belong to the organiser, not the picture: an
        // add-in converted again shows them too (SettingsFor).
        {.option = "--greys",
         .valueName = "A,B",
         .help = "The greys, " + std::string(kRangeMark) +
                 ", that levels 1 and 2 look like on your organiser's screen, as read off the calibration add-in (A "
                 "below B): every dither but " +
                 FixedDitherNames() + " aims at them, and the preview shows them. Default: " +
                 std::string(kDefaultMark),
         .read = [](std::string_view v, PictureCommand& c) { return ReadScreenGreys(v, c.render.tone.greys); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(greysDiffer(c, d) && !patchesOf(c), "--greys",
                          ScreenGreysText(c.render.tone.greys), w);
             },
         .valueText = [](const RenderSettings& s) { return ScreenGreysText(s.tone.greys); },
         .defaultValue = "85,170",
         .caption = "Screen greys",
         .lowest = kLowestScreenGrey,
         .highest = kHighestScreenGrey,
         .remembered = true,
         .shownHelp = "Show the picture in the greys that levels 1 and 2 look like on your organiser's screen, " +
                      std::string(kRangeMark) + ", as read off the calibration add-in (A below B). Default: " +
                      std::string(kDefaultMark),
         .warning = closeGreys},
        // The same greys as the calibration add-in numbers its patches, so
        // that the numbers read off it need no arithmetic; written back as
        // patches where they were given so.
        {.option = "--patches",
         .valueName = "N,M",
         .help = "The screen's greys as --greys gives them, by the numbers, 1-" +
                 std::to_string(kCalibrationPatches) +
                 ", of the calibration add-in's patches that blend into its top and bottom halves: patch N is grey " +
                 std::to_string(CalibrationGrey(1, 0)) + " + " + std::to_string(kCalibrationStep) +
                 " x N on the top half, " + std::to_string(CalibrationGrey(2, 0)) + " + " +
                 std::to_string(kCalibrationStep) + " x N on the bottom half",
         .read = [](std::string_view v, PictureCommand& c) { return ReadPatches(v, c.render.tone.greys); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 const auto patches = patchesOf(c);
                 addValue(greysDiffer(c, d) && patches, "--patches",
                          patches ? PatchesText(*patches) : std::string(), w);
             },
         .remembered = true,
         .shownHelp = "Show the picture in the greys of these patches of the calibration add-in, as convert's "
                      "--patches gives them",
         .warning = closeGreys},
        {.option = "--brightness",
         .valueName = "N",
         .help = std::string(kRangeMark) + ": the grey that becomes middle grey; higher is darker. Default: " +
                 std::string(kDefaultMark),
         .read = [](std::string_view v,
                    PictureCommand& c) { return readNumber(v, kLowestTone, kHighestTone, c.render.tone.brightness); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.render.tone.brightness != d.render.tone.brightness, "--brightness",
                          std::to_string(c.render.tone.brightness), w);
             },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.tone.brightness = from.tone.brightness; },
         .valueText = [](const RenderSettings& s) { return std::to_string(s.tone.brightness); },
         .defaultValue = "128",
         .caption = "Brightness",
         .lowest = kLowestTone,
         .highest = kHighestTone},
        {.option = "--contrast",
         .valueName = "N",
         .help = std::string(kRangeMark) +
                 ": 0 doubles the contrast, 128 keeps it, 256 flattens the picture to grey. Default: " +
                 std::string(kDefaultMark),
         .read = [](std::string_view v,
                    PictureCommand& c) { return readNumber(v, kLowestTone, kHighestTone, c.render.tone.contrast); },
         .write =
             [](const PictureCommand& c, const PictureCommand& d, Words& w) {
                 addValue(c.render.tone.contrast != d.render.tone.contrast, "--contrast",
                          std::to_string(c.render.tone.contrast), w);
             },
         .take = [](const RenderSettings& from, RenderSettings& to) { to.tone.contrast = from.tone.contrast; },
         .valueText = [](const RenderSettings& s) { return std::to_string(s.tone.contrast); },
         .defaultValue = "128",
         .caption = "Contrast",
         .lowest = kLowestTone,
         .highest = kHighestTone},
        {.option = "--auto-levels",
         .help = "Choose the brightness and contrast for each picture that spread its own pixels in the layout from "
                 "black to white (the darkest and lightest hundredth clipped)",
         .read = [](std::string_view, PictureCommand& c) { return c.autoLevels = true, std::string(); },
         .write = [](const PictureCommand& c, const PictureCommand&,
                     Words& w) { addFlag(c.autoLevels, "--auto-levels", w); }},
        {.option = "--title",
         .valueName = "TEXT",
         .help = "The add-in's title, at most " + std::to_string(LengthOf(AddinText::Title)) +
                 " characters; may be empty. Default: the picture's file name without extension (its first " +
                 std::to_string(LengthOf(AddinText::Title)) + " characters), or an add-in's own title",
         .read = [](std::string_view v, PictureCommand& c) { return readText(AddinText::Title, v, c.title); },
         .write = [](const PictureCommand& c, const PictureCommand&, Words& w) { addText(c.title, "--title", w); }},
        {.option = "--description",
         .valueName = "TEXT",
         .help = "The add-in's description, at most " + std::to_string(LengthOf(AddinText::Description)) +
                 " characters; may be empty. Default: \"Greyscale Picture\", or an add-in's own description",
         .read = [](std::string_view v,
                    PictureCommand& c) { return readText(AddinText::Description, v, c.description); },
         .write = [](const PictureCommand& c, const PictureCommand&,
                     Words& w) { addText(c.description, "--description", w); }},
    };
}

std::vector<SettingRow>& settingRowTable() {
    static std::vector<SettingRow> rows = makeRows();
    return rows;
}

// The text with the row's range and default in place of their marks.
std::string filledIn(std::string text, const SettingRow& row) {
    for (const auto& [mark, value] : {std::pair{kRangeMark, RangeText(row)}, std::pair{kDefaultMark, DefaultText(row)}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

std::span<const SettingRow> SettingRows() { return settingRowTable(); }

SettingRow& RowToChange(std::string_view option) {
    for (SettingRow& row : settingRowTable())
        if (row.option == option) return row;
    throw std::logic_error("no setting row for " + std::string(option));
}

// For callers that name an option in code. An unknown name is a mistake in the program, not in
// what a person typed, so it throws instead of returning a refusal.
const SettingRow& RowOf(std::string_view option) {
    for (const SettingRow& row : SettingRows())
        if (row.option == option) return row;
    throw std::logic_error("no setting row for " + std::string(option));
}

bool IsNumber(const SettingRow& row) { return row.highest > row.lowest && row.valueName == "N"; }

std::string RangeText(const SettingRow& row) { return rangeText(row.lowest, row.highest); }

std::string DefaultText(const SettingRow& row) { return std::string(row.defaultValue); }

std::string HelpOf(const SettingRow& row) { return filledIn(row.help, row); }

std::string ShownHelpOf(const SettingRow& row) { return filledIn(row.shownHelp, row); }

PictureCommand FreshCommand() {
    PictureCommand command;
    for (const SettingRow& row : SettingRows()) {
        // A flag's default is set ("on") or not (""), and its read takes no value.
        if (!row.valueText || (row.valueName.empty() && row.defaultValue.empty())) continue;
        if (const std::string refusal = row.read(row.valueName.empty() ? "" : row.defaultValue, command);
            !refusal.empty())
            throw std::logic_error("the default of " + std::string(row.option) + " is refused: " + refusal);
    }
    return command;
}

// Reads one option of a command line. The option is put before the refusal, as in "--flip: must be
// h or v", because the rows' own messages do not name it. Only an accepted option enters given.
// ReadRemembered calls row.read directly and so leaves given alone, which is how CommandRefusal
// tells kept settings from those asked for now.
std::string ReadOption(const SettingRow& row, std::string_view value, PictureCommand& command) {
    const std::string refusal = row.read(value, command);
    if (!refusal.empty()) return std::string(row.option) + ": " + refusal;
    command.given.emplace(row.option);
    return {};
}

// Checks options against each other, which no single row's read can do: --linear may come before
// the --resample it depends on. Call it when the whole command line has been read. It returns the
// first refusal found.
std::string CommandRefusal(const PictureCommand& command) {
    // Only given options are held to their condition. A remembered --linear beside a --resample
    // that does not support it is no refusal; the flag is merely not written while that mode
    // lasts. Rows without a condition have an empty allowed, which is tested first because calling
    // it would throw.
    for (const SettingRow& row : SettingRows())
        if (row.allowed && command.given.contains(row.option) && !row.allowed(command.render)) return row.needs;
    // Tested on given and not on the values, so a brightness or contrast that was set without
    // being given as an option does not conflict.
    if (command.autoLevels && (command.given.contains("--brightness") || command.given.contains("--contrast")))
        return "--auto-levels chooses the brightness and contrast itself, so it cannot be given with --brightness "
               "or --contrast";
    return {};
}

std::vector<std::string> CommandWarnings(const PictureCommand& command) {
    std::vector<std::string> warnings;
    for (const SettingRow& row : SettingRows()) {
        if (!row.warning) continue;
        std::string warning = row.warning(command.render);
        if (!warning.empty() && std::find(warnings.begin(), warnings.end(), warning) == warnings.end())
            warnings.push_back(std::move(warning));
    }
    return warnings;
}

// Writes the command as option words, remembered rows and others alike. Rows that compare with the
// defaults leave out what is equal to them; --invert, --auto-levels, --linear, --serpentine, the
// flip, the crop and the texts look at the command alone, so they appear even where the defaults
// have them too.
std::vector<std::string> OptionWords(const PictureCommand& command, const PictureCommand& defaults) {
    std::vector<std::string> words;
    for (const SettingRow& row : SettingRows()) row.write(command, defaults, words);
    return words;
}

}  // namespace greyport
