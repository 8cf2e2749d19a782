#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conversion/picture_command.h"
#include "conversion/settings.h"

namespace greyport {

// One mode of a mode option as a list of them shows it: the name the
// option takes, its caption, and the note that tells what it does.
struct ModeItem {
    std::string_view name;
    std::string_view caption;
    std::string_view note;
};

// Each picture option of a command line (greyport-cli convert, greyport) is
// one row: every front end reads its name, help and range here, reads its
// value from text and writes it back through it, and asks it whether it
// means anything under the rest of the settings. A new setting is a new row
// (and its field where the conversion keeps it).
struct SettingRow {
    std::string_view option = {};     // as the command line names it: "--stretch"
    std::string_view valueName = {};  // what its value is, "MODE"; empty for a flag
    // Where it names the row's range or default, "{range}" and "{default}"
    // stand for them: HelpOf gives it as shown.
    std::string help = {};
    // Reads the option's value (empty for a flag) into the command: the
    // refusal of the value in words, or empty.
    std::string (*read)(std::string_view value, PictureCommand& command) = nullptr;
    // Appends the words that give the command's value on a command line;
    // none where it is that of defaults, or means nothing there.
    void (*write)(const PictureCommand& command, const PictureCommand& defaults,
                  std::vector<std::string>& words) = nullptr;
    // For a render setting: copies it from one render's settings to another.
    void (*take)(const RenderSettings& from, RenderSettings& to) = nullptr;
    // For a setting that means something only under the mode of another
    // option (linear light with area sampling): that option, and whether
    // the settings let it.
    std::string_view allowedBy = {};
    bool (*allowed)(const RenderSettings& settings) = nullptr;
    // For a setting a control shows (the page's, the window's): its value
    // as the option takes it, a mode's name or a number, and for a flag
    // "on" where it is set and "" where not.
    std::string (*valueText)(const RenderSettings& settings) = nullptr;
    // For a setting a control shows: its value in a fresh command, as the
    // option takes it and valueText writes it ("fit4:5", "128", "85,170";
    // "" for a flag not set). Every front end starts from it (FreshCommand).
    std::string_view defaultValue = {};
    // For a setting a control shows: its caption, on a flag's check box or
    // beside a list of modes, in plain words (the window gives the letters
    // its Alt key takes in its own list).
    std::string_view caption = {};
    // For a mode option: every mode, in the order of its table.
    std::vector<ModeItem> modes = {};
    // Whether a change of it lays the picture out again; a setting of the
    // tone only renders the layout again.
    bool relayout = false;
    // Why the option is refused where the settings do not let it.
    std::string needs = {};
    // For a number, or each number of the screen's greys: its range, the
    // default within.
    int lowest = 0;
    int highest = 0;
    // Set once for all pictures rather than for the one on show (a mode, a
    // flag of one, turning photos upright): the window and the page keep it
    // from one run to the next (remembered_settings.h).
    bool remembered = false;
    // For a setting of the organiser's screen rather than of the picture,
    // which `greyport-cli export` takes too to show an add-in's picture as
    // that screen does: its help there (with "{range}" and "{default}" as in
    // help; ShownHelpOf).
    std::string shownHelp = {};
    // For a setting some values of which are taken but do not give what the
    // person asks (the screen's greys too close for four distinct levels):
    // the warning in words, or empty.
    std::string (*warning)(const RenderSettings& settings) = nullptr;
};

// Every picture option, in the order a command line writes them.
std::span<const SettingRow> SettingRows();

// The row of an option ("--dither"); std::logic_error for none.
const SettingRow& RowOf(std::string_view option);

// Whether the row's value is one whole number, within its range (a slider
// shows one), where the screen's greys are two.
bool IsNumber(const SettingRow& row);

// A row's range as its help gives it ("0-256"), and its default, as the
// option takes it ("128", "85,170"): where its control starts. DefaultText
// only for a row with a valueText.
std::string RangeText(const SettingRow& row);
std::string DefaultText(const SettingRow& row);

// The row's help and its help for export as the front ends show them, with
// the row's range and default in them as the row holds them now.
std::string HelpOf(const SettingRow& row);
std::string ShownHelpOf(const SettingRow& row);

// The command every front end starts from, as a freshly opened window has
// it: each shown setting at its row's default, read through the row (and
// noted as given by none); the rest as PictureCommand has them.
PictureCommand FreshCommand();

// Reads a named option's value into the command and notes it as given: the
// refusal in the words both programs print ("--rotate: Value 4 not in range
// 0 to 3"), or empty.
std::string ReadOption(const SettingRow& row, std::string_view value, PictureCommand& command);

// Why the command as a whole is refused once every option is read, alike by
// both programs: a setting its others make mean nothing, or auto levels
// with a tone of its own. Empty when it is sound.
std::string CommandRefusal(const PictureCommand& command);

// What the command's settings are taken with a warning for, each warning
// once however many options give its setting; none when none is.
std::vector<std::string> CommandWarnings(const PictureCommand& command);

// The words of a command line that ask for the command, each option only
// where it differs from defaults.
std::vector<std::string> OptionWords(const PictureCommand& command, const PictureCommand& defaults);

}  // namespace greyport
