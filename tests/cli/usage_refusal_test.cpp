// Every refusal of a command line, by greyport-cli and by the window program
// greyport, in the one wording they share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "temp_folder.h"

namespace greyport {
namespace {

// Which binary a row starts. Rows of Window are skipped in a build that does not define
// GREYPORT_WINDOW. The test body knows these two values only: with the window program built,
// whatever is not Cli runs as Window, and without it, whatever is not Window runs as Cli, so a
// third value would need a branch of its own in both.
enum class Program { Cli, Window };

// One refused command line and the text it must produce. The rows fill it by position, in the
// order name, program, args, err, so a new field belongs at the end, or every row has to change
// with it.
struct RefusalCase {
    // Becomes the last part of the test's name, as in
    // Refusals/UsageRefusalTest.PrintsTheRefusalAndExitsWith2/NoCommand. GoogleTest therefore
    // needs it to be unique among the rows and made of letters, digits and underscores. The
    // pointer is to a string literal, which lasts as long as the program.
    const char* name;
    Program program;
    // The words after the program's name, one element each, with any spaces kept: "Harbour 1" is a
    // single title of 7 + 1 + 1 = 9 characters, one over the limit of 8. Lengths count characters
    // and not bytes: the description with three accented letters has 33 characters but takes 36
    // bytes in UTF-8. Where a hexadecimal escape is followed by a letter that is itself a
    // hexadecimal digit, the literal is split, as in "a\xFF" "b", since the escape would otherwise
    // swallow the b.
    std::vector<std::string> args;
    // Rows build it with cliRefusal or windowRefusal, which add the program's name and the line
    // pointing to the help, so a change to that frame is made in one place.
    std::string err;  // the whole of standard error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. Without it a failing row would be shown as the raw bytes of the struct, which
// include addresses and say nothing of which case it is.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// A refusal of one command points to that command's help.
std::string cliRefusal(const std::string& message, const std::string& command = {}) {
    // With the command "inspect" the help named is 'greyport-cli inspect --help'. Left empty, it
    // is 'greyport-cli --help', which is what a line with no command gets, and also one with an
    // unknown command such as frob, as that has no help of its own.
    const std::string help = command.empty() ? "greyport-cli" : "greyport-cli " + command;
    // The message goes in as it stands, without a full stop being added: each row writes its own
    // or leaves it out. "FILE is required." for inspect becomes "greyport-cli: FILE is required.",
    // a line break, "Try 'greyport-cli inspect --help' for more information." and a final line
    // break.
    return "greyport-cli: " + message + "\nTry '" + help + " --help' for more information.\n";
}

// The window program has no subcommands, so every refusal of it points to the same help. Only this
// frame differs from cliRefusal's: for an option both programs take, the rows expect the same
// message from each, as with "--flip: must be h or v."
std::string windowRefusal(const std::string& message) {
    return "greyport: " + message + "\nTry 'greyport --help' for more information.\n";
}

// Holds no state of its own; the row comes from GetParam, and each row runs in a new process, so
// rows can run alone or in any order.
class UsageRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

// Rows for a numeric range mostly sit just past its end, so that a limit off by one shows: 257 for
// 0 to 256, 0 for 1 to 999, 0 and 255 for 1 to 254. The pair 120,120 does the same for the order
// of the greys, which must differ and not merely be sorted. To add a refusal, add a row; this body
// stays as it is.
TEST_P(UsageRefusalTest, PrintsTheRefusalAndExitsWith2) {
    const RefusalCase& c = GetParam();
#ifdef GREYPORT_WINDOW
    // Both macros stand for the path of a built program. GREYPORT_WINDOW may be used only inside
    // this branch, as a build without the window program does not define it.
    const char* program = c.program == Program::Cli ? GREYPORT_CLI : GREYPORT_WINDOW;
#else
    // GTEST_SKIP returns from the test body, so a Window row goes no further, is reported as
    // skipped and not as passed, and only Cli rows reach the run below.
    if (c.program == Program::Window) GTEST_SKIP() << "the window program is not built";
    const char* program = GREYPORT_CLI;
#endif
    // An unknown option reaches the window program's own parser only once
    // its application has started, which needs a display; without a runtime
    // folder Qt would complain of it on standard error.
    const TempFolder runtime("greyport-runtime");
    // Qt's offscreen platform draws without a display, so the Window rows can run on a machine
    // that has none. Cli rows are given the same two variables, which keeps a single call for both
    // programs. The runtime folder is a named local so that it outlives the run that is pointed to
    // it.
    const CliRun run = RunProgram(program, c.args,
                                  {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", runtime.path().string()}});
    // These are EXPECT and not ASSERT checks, so a row that fails shows its status, output and
    // error text together. Status 2 is the mark of a refused command line; a picture that fails to
    // convert gives 1, as the tests of standard input expect.
    EXPECT_EQ(run.status, 2);
    // A refusal belongs on standard error alone. With -o - standard output is where the add-in
    // would go, so a message printed there would end up in the file or pipe meant for it.
    EXPECT_EQ(run.out, "");
    // Compared whole, so one more warning or a second message fails the row as surely as a wrong
    // word. Control characters are expected in escaped form: the argument --x, ESC, ]0;t, BEL must
    // come back with a backslash and the digits 033 for the ESC, and a backslash and the letter a
    // for the BEL. That is why the expected texts double their backslashes.
    EXPECT_EQ(run.err, c.err);
}

// Nothing is read or written before a refusal: the pictures need not exist.
// A message that ends in ")" gets no full stop, as in the error box.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UsageRefusalTest,
    ::testing::Values(
        RefusalCase{"NoCommand", Program::Cli, {}, cliRefusal("A subcommand is required.")},
        RefusalCase{"UnknownOption", Program::Cli, {"convert", "x.bmp", "--bogus"},
                    cliRefusal("The following argument was not expected: --bogus.", "convert")},
        RefusalCase{"UnknownCommand", Program::Cli, {"frob", "x.bmp"},
                    cliRefusal("frob is not a command; the commands are convert, inspect, export and calibration.")},
        RefusalCase{"AddinNamedAsAPicture", Program::Cli, {"convert", "x.bmp", "-o", "x.PNG"},
                    cliRefusal("-o x.PNG names a picture; an add-in's name ends in .adn.", "convert")},
        RefusalCase{"NoInput", Program::Cli, {"convert"}, cliRefusal("INPUT is required.", "convert")},
        RefusalCase{"NoAddinToInspect", Program::Cli, {"inspect"}, cliRefusal("FILE is required.", "inspect")},
        RefusalCase{"ExportWithoutOutput", Program::Cli, {"export", "x.adn"}, cliRefusal("--output is required.", "export")},
        RefusalCase{"MissingValue", Program::Cli, {"convert", "x.bmp", "--stretch"},
                    cliRefusal("--stretch: 1 required MODE missing.", "convert")},
        RefusalCase{"BrightnessAbove256", Program::Cli, {"convert", "x.bmp", "--brightness", "257"},
                    cliRefusal("--brightness: Value 257 not in range 0 to 256.", "convert")},
        RefusalCase{"NoJobs", Program::Cli, {"convert", "x.bmp", "-j", "0"},
                    cliRefusal("--jobs: Value 0 not in range 1 to 1024.", "convert")},
        RefusalCase{"UnknownStretch", Program::Cli, {"convert", "x.bmp", "--stretch", "3:4"},
                    cliRefusal("--stretch: must be one of none, 4:5, fit, fit4:5, full or fill.", "convert")},
        RefusalCase{"AutoLevelsWithBrightness", Program::Cli, {"convert", "x.bmp", "--auto-levels", "--brightness", "128"},
                    cliRefusal("--auto-levels chooses the brightness and contrast itself, so it cannot be given with "
                               "--brightness or --contrast.", "convert")},
        RefusalCase{"AutoLevelsWithContrast", Program::Cli, {"convert", "x.bmp", "--contrast", "90", "--auto-levels"},
                    cliRefusal("--auto-levels chooses the brightness and contrast itself, so it cannot be given with "
                               "--brightness or --contrast.", "convert")},
        RefusalCase{"CropOfNoWidth", Program::Cli, {"convert", "x.bmp", "--crop", "0,0,0,5"},
                    cliRefusal("--crop: takes X,Y,W,H: four whole numbers, W and H at least 1.", "convert")},
        RefusalCase{"CropWithASign", Program::Cli, {"convert", "x.bmp", "--crop", "-1,0,5,5"},
                    cliRefusal("--crop: takes X,Y,W,H: four whole numbers, W and H at least 1.", "convert")},
        RefusalCase{"CropOfThreeNumbers", Program::Cli, {"convert", "x.bmp", "--crop", "1,2,3"},
                    cliRefusal("--crop: takes X,Y,W,H: four whole numbers, W and H at least 1.", "convert")},
        RefusalCase{"UnknownFlip", Program::Cli, {"convert", "x.bmp", "--flip", "d"},
                    cliRefusal("--flip: must be h or v.", "convert")},
        RefusalCase{"DitherByNumber", Program::Cli, {"convert", "x.bmp", "--dither", "1"},
                    cliRefusal("--dither: must be one of none, pattern, random, floyd-steinberg, atkinson, jarvis, "
                               "stucki, burkes, sierra, sierra-two-row, sierra-lite, bayer4, bayer8, blue-noise or dbs.", "convert")},
        RefusalCase{"UnknownResampling", Program::Cli, {"convert", "x.bmp", "--resample", "bilinear"},
                    cliRefusal("--resample: must be one of nearest or area.", "convert")},
        RefusalCase{"TabInTitle", Program::Cli, {"convert", "x.bmp", "--title", "a\tb"},
                    cliRefusal("--title: the add-in's texts cannot hold control characters (code 9 found)", "convert")},
        RefusalCase{"NewlineInDescription", Program::Cli, {"convert", "x.bmp", "--description", "two\nlines"},
                    cliRefusal("--description: the add-in's texts cannot hold control characters (code 10 found)", "convert")},
        RefusalCase{"TitleOfNineCharacters", Program::Cli, {"convert", "x.bmp", "--title", "Harbour 1"},
                    cliRefusal("--title: the title can be 8 characters at most (9 given)", "convert")},
        RefusalCase{"DescriptionOfThirtyThreeCharacters", Program::Cli,
                    {"convert", "x.bmp", "--description=\u00e9\u00e9\u00e9 thirty characters long, quite"},
                    cliRefusal("--description: the description can be 32 characters at most (33 given)", "convert")},
        RefusalCase{"EmojiInDescription", Program::Cli, {"convert", "x.bmp", "--description", "Sun \U0001F600"},
                    cliRefusal("--description: the add-in's texts cannot hold characters the organiser lacks "
                               "(U+1F600 found)", "convert")},
        RefusalCase{"TitleNotUtf8", Program::Cli, {"convert", "x.bmp", "--title", "a\xFF" "b"},
                    cliRefusal("--title: the add-in's texts must be UTF-8.", "convert")},
        RefusalCase{"ScaleWithoutPreview", Program::Cli, {"convert", "x.bmp", "--preview-scale", "2"},
                    cliRefusal("--preview-scale requires --preview.", "convert")},
        RefusalCase{"StandardInputTwice", Program::Cli, {"convert", "-", "-", "-o", "out/"},
                    cliRefusal("- (standard input) can be given once only.", "convert")},
        RefusalCase{"StandardInputWithoutOutput", Program::Cli, {"convert", "-"},
                    cliRefusal("- (standard input) has no folder to put its add-in in; give -o.", "convert")},
        RefusalCase{"FramesToStandardOutput", Program::Cli, {"convert", "x.gif", "--frames", "-o", "-"},
                    cliRefusal("-o - writes a single add-in; --frames writes one a frame (give -o a folder ending "
                               "in /)", "convert")},
        RefusalCase{"PreviewToStandardOutput", Program::Cli, {"convert", "x.gif", "--preview", "-o", "-"},
                    cliRefusal("-o - writes the add-in alone; --preview and --icon need -o to name a file or a "
                               "folder.", "convert")},
        RefusalCase{"FrameWithFrames", Program::Cli, {"convert", "x.gif", "--frames", "--frame", "2"},
                    cliRefusal("--frame takes one frame and --frames every frame; give one of them.", "convert")},
        RefusalCase{"FrameZero", Program::Cli, {"convert", "x.gif", "--frame", "0"},
                    cliRefusal("--frame: Value 0 not in range 1 to 999.", "convert")},
        RefusalCase{"OutputForTwoInputs", Program::Cli, {"convert", "x.bmp", "y.bmp", "-o", "x.adn"},
                    cliRefusal("-o can name the add-in of a single INPUT only; 2 were given.", "convert")},
        RefusalCase{"LinearWithoutArea", Program::Cli, {"convert", "x.bmp", "--linear"},
                    cliRefusal("--linear averages in linear light and needs --resample area.", "convert")},
        RefusalCase{"SerpentineWithoutDiffusion", Program::Cli,
                    {"convert", "x.bmp", "--serpentine", "--dither", "bayer4"},
                    cliRefusal("--serpentine needs an error-diffusion --dither (floyd-steinberg, atkinson, jarvis, "
                               "stucki, burkes, sierra, sierra-two-row or sierra-lite)", "convert")},
        // The screen's greys: two whole numbers inside black and white, the
        // first the darker. A message ending in ")" gets no full stop.
        RefusalCase{"GreysOutOfOrder", Program::Cli, {"convert", "x.bmp", "--greys", "190,100"},
                    cliRefusal("--greys: the grey of level 1 (190) must be darker than that of level 2 (100)",
                               "convert")},
        RefusalCase{"GreysEqual", Program::Cli, {"convert", "x.bmp", "--greys", "120,120"},
                    cliRefusal("--greys: the grey of level 1 (120) must be darker than that of level 2 (120)",
                               "convert")},
        RefusalCase{"GreyOfWhite", Program::Cli, {"convert", "x.bmp", "--greys", "85,255"},
                    cliRefusal("--greys: Value 255 not in range 1 to 254.", "convert")},
        RefusalCase{"GreyOfBlack", Program::Cli, {"convert", "x.bmp", "--greys", "0,170"},
                    cliRefusal("--greys: Value 0 not in range 1 to 254.", "convert")},
        RefusalCase{"GreysOfThreeNumbers", Program::Cli, {"convert", "x.bmp", "--greys", "85,120,170"},
                    cliRefusal("--greys: takes A,B: the greys of levels 1 and 2, two whole numbers such as 85,170.",
                               "convert")},
        RefusalCase{"GreysWithASign", Program::Cli, {"convert", "x.bmp", "--greys", "+85,170"},
                    cliRefusal("--greys: takes A,B: the greys of levels 1 and 2, two whole numbers such as 85,170.",
                               "convert")},
        RefusalCase{"ExportGreysOutOfOrder", Program::Cli, {"export", "x.adn", "-o", "x.png", "--greys", "170,85"},
                    cliRefusal("--greys: the grey of level 1 (170) must be darker than that of level 2 (85)",
                               "export")},
        RefusalCase{"WindowGreysOfOneNumber", Program::Window, {"--greys", "100", "a.jpg"},
                    windowRefusal("--greys: takes A,B: the greys of levels 1 and 2, two whole numbers such as "
                                  "85,170.")},
        RefusalCase{"CalibrationWithoutOutput", Program::Cli, {"calibration"},
                    cliRefusal("--output is required.", "calibration")},
        RefusalCase{"CalibrationNamedAsAPicture", Program::Cli, {"calibration", "-o", "greys.png"},
                    cliRefusal("-o greys.png names a picture; an add-in's name ends in .adn.", "calibration")},
        RefusalCase{"TwoPicturesOneAddin", Program::Cli, {"convert", "nowhere/x.bmp", "nowhere/x.gif"},
                    cliRefusal("nowhere/x.bmp and nowhere/x.gif would both write nowhere/x.adn.", "convert")},
        RefusalCase{"WindowWithTwoPictures", Program::Window, {"a.jpg", "b.jpg"},
                    windowRefusal("one PICTURE at most can be opened; 2 were given.")},
        RefusalCase{"WindowWithUnknownOption", Program::Window, {"--bogus", "a.jpg"},
                    windowRefusal("Unknown option 'bogus'.")},
        RefusalCase{"WindowDitherByNumber", Program::Window, {"--dither", "1", "a.jpg"},
                    windowRefusal("--dither: must be one of none, pattern, random, floyd-steinberg, atkinson, jarvis, "
                                  "stucki, burkes, sierra, sierra-two-row, sierra-lite, bayer4, bayer8, blue-noise or "
                                  "dbs.")},
        RefusalCase{"WindowContrastAbove256", Program::Window, {"--contrast", "300"},
                    windowRefusal("--contrast: Value 300 not in range 0 to 256.")},
        RefusalCase{"WindowCropOfThreeNumbers", Program::Window, {"--crop", "1,2,3", "a.jpg"},
                    windowRefusal("--crop: takes X,Y,W,H: four whole numbers, W and H at least 1.")},
        RefusalCase{"WindowRotateFourTimes", Program::Window, {"--rotate", "4", "a.jpg"},
                    windowRefusal("--rotate: Value 4 not in range 0 to 3.")},
        RefusalCase{"WindowFlipSideways", Program::Window, {"--flip", "x", "a.jpg"},
                    windowRefusal("--flip: must be h or v.")},
        RefusalCase{"WindowAutoLevelsWithContrast", Program::Window, {"--auto-levels", "--contrast", "10"},
                    windowRefusal("--auto-levels chooses the brightness and contrast itself, so it cannot be given "
                                  "with --brightness or --contrast.")},
        RefusalCase{"WindowTitleOfNineCharacters", Program::Window, {"--title", "Harbour 1", "a.jpg"},
                    windowRefusal("--title: the title can be 8 characters at most (9 given)")},
        RefusalCase{"WindowSnowmanInTitle", Program::Window, {"--title=Snow \u2603"},
                    windowRefusal("--title: the add-in's texts cannot hold characters the organiser lacks "
                                  "(U+2603 found)")},
        RefusalCase{"WindowSerpentineWithoutDiffusion", Program::Window, {"--serpentine", "a.jpg"},
                    windowRefusal("--serpentine needs an error-diffusion --dither (floyd-steinberg, atkinson, "
                                  "jarvis, stucki, burkes, sierra, sierra-two-row or sierra-lite)")},
        RefusalCase{"WindowLinearWithoutArea", Program::Window, {"--linear", "a.jpg"},
                    windowRefusal("--linear averages in linear light and needs --resample area.")},
        // Arguments are quoted as given; their control characters reach the
        // terminal escaped (the full stop goes by the last character as
        // given, here the BEL that ends a retitling).
        RefusalCase{"ControlsInAnUnknownOption", Program::Cli, {"convert", "x.bmp", "--x\x1B]0;t\x07"},
                    cliRefusal("The following argument was not expected: --x\\033]0;t\\a", "convert")},
        RefusalCase{"ControlsInClashingNames", Program::Cli, {"convert", "a\nb/x.bmp", "a\nb/x.gif"},
                    cliRefusal("a\\nb/x.bmp and a\\nb/x.gif would both write a\\nb/x.adn.", "convert")},
        RefusalCase{"WindowWithControlsInAnOption", Program::Window, {"--x\x1B[2J"},
                    windowRefusal("Unknown option 'x\\033[2J'.")}),
    [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace greyport
