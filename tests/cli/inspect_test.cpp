/*
 * Checks what greyport-cli inspect reports on add-ins, as text and as JSON, and the status it ends
 * with. The tests make their add-ins by running convert on a small black BMP built here byte by
 * byte, then inspect them as they are, cut short, patched, or copied to a name that is not UTF-8.
 * Part sizes and columns are written out as expected values, while the text report's icon is
 * compared with one from a Conversion run inside the test. The last test sends reports to a device
 * that refuses them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "cli/window_session.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

// A 24-bit BMP black all over.
test::Bytes blackBmp(int width, int height) {
    // A BMP row is padded to a multiple of 4 bytes: 30 pixels take 90 bytes, and (90 + 3) & ~3 =
    // 92. Without the padding the size would be wrong for widths like this one.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t dataBytes = rowBytes * static_cast<std::uint32_t>(height);
    // The zero fill does most of the work: every pixel byte is 0, which is black, and header
    // fields not set below stay 0, among them the compression field, where 0 means uncompressed.
    test::Bytes bmp(54 + dataBytes, 0);
    // BMP numbers are little-endian, so the lowest byte goes first whatever the machine's own
    // order.
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bmp[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, 54 + dataBytes);
    // The pixels start at byte 54, behind the 14-byte file header and the 40-byte info header.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    bmp[26] = 1;
    bmp[28] = 24;
    return bmp;
}

class InspectTest : public ::testing::Test {
protected:
    // An add-in of a black 30 x 30 square, unscaled in the middle of the
    // screen: columns 105 to 134, rows 45 to 74.
    std::string squareAddin(const std::string& name, std::vector<std::string> options = {"--stretch", "none"}) const {
        const std::string picture = path(name + ".bmp");
        test::WriteFile(picture, blackBmp(30, 30));
        // The command goes in front of the options and the picture behind them. No -o is given, so
        // the add-in lands beside the picture under the same base name, which is the path
        // returned.
        options.insert(options.begin(), "convert");
        options.push_back(picture);
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and cannot
        // stand in a function that returns a string.
        EXPECT_EQ(RunCli(options).status, 0);
        return path(name + ".adn");
    }

    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    TempFolder temp{"greyport-inspect"};
};

// Splits at each newline and drops whatever follows the last one, so text without a newline gives
// no lines. An empty line is kept as an empty string: "a\n\n" gives "a" and "".
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST_F(InspectTest, TellsTheTextsThePartsTheViewerTheScreenAndTheIcon) {
    const std::string addin =
        squareAddin("square", {"--stretch", "none", "--title", "Quay", "--description", "Low tide"});
    const CliRun run = RunCli({"inspect", addin});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = linesOf(run.out);
    // Six lines of facts, the icon heading, 32 icon rows and a closing blank line make 40. This
    // must be an ASSERT, since the checks below index into the lines.
    ASSERT_EQ(lines.size(), 6u + 1u + 32u + 1u) << run.out;
    EXPECT_EQ(lines[0], addin);
    EXPECT_EQ(lines[1], "  title:        Quay");
    EXPECT_EQ(lines[2], "  description:  Low tide");
    // The sizes add up to the total: 23 + 4 + 2 + 8 + 1 + 4 + 160 + 582 + 3600 + 3600 = 7984. Only
    // the title (Quay, 4) and the description (Low tide, 8) depend on the options given above.
    EXPECT_EQ(lines[3],
              "  parts:        header 23, title 4 + 2, description 8 + 1, load length 4, icon 160, viewer 582, planes "
              "3600 + 3600; 7984 bytes");
    EXPECT_EQ(lines[4], "  viewer:       the standard one");
    EXPECT_EQ(lines[5], "  screen:       not filled: the picture lies in columns 105-134 and rows 45-74, white around");
    // The JSON tells the same columns and rows.
    EXPECT_EQ(nlohmann::json::parse(RunCli({"inspect", "--json", addin}).out)[0]["picture_box"],
              nlohmann::json::parse(R"({"left": 105, "top": 45, "right": 134, "bottom": 74})"));
    EXPECT_EQ(lines[6], "  icon:");
    Conversion expected;
    // The same picture goes through Conversion directly with the same stretch mode, so the printed
    // icon is held against pixels that did not pass through the add-in file.
    WindowSession{{StretchMode::None, {}}}.run(expected, path("square.bmp"));
    for (int y = 0; y < 32; ++y) {
        std::string row = "    ";
        // A pixel of 0 is printed as # and any other as a dot. The 40 x 32 pixels at one bit each
        // are the 160 icon bytes listed among the parts.
        for (int x = 0; x < 40; ++x) row += expected.ico().pixel(x, y) == 0 ? '#' : '.';
        EXPECT_EQ(lines[7 + static_cast<std::size_t>(y)], row) << "icon row " << y;
    }
    EXPECT_EQ(lines.back(), "");
}

TEST_F(InspectTest, PrintsTheSameAsJson) {
    const std::string addin = squareAddin("full", {"--stretch", "full"});
    const CliRun run = RunCli({"inspect", "--json", addin});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json files = nlohmann::json::parse(run.out);
    ASSERT_EQ(files.size(), 1u);
    const nlohmann::json& file = files[0];
    EXPECT_EQ(file["file"], addin);
    EXPECT_EQ(file["sound"], true);
    // No --title or --description was given, so the title is the picture's file name without its
    // extension and the description is the default text.
    EXPECT_EQ(file["title"], "full");
    EXPECT_EQ(file["description"], "Greyscale Picture");
    EXPECT_EQ(file["parts"], nlohmann::json::parse(R"({"header": 23, "title": 4, "title_end": 2, "description": 17,
        "description_end": 1, "load_length": 4, "icon": 160, "viewer": 582, "first_plane": 3600,
        "second_plane": 3600, "total": 7993})"));
    EXPECT_EQ(file["standard_viewer"], true);
    EXPECT_EQ(file["fills_screen"], true);
    EXPECT_EQ(file["picture_box"], nlohmann::json::parse(R"({"left": 0, "top": 0, "right": 239, "bottom": 119})"));
    ASSERT_EQ(file["icon"].size(), 32u);
    EXPECT_EQ(file["icon"][0].get<std::string>().size(), 40u);
    // The run entry belongs to --run alone.
    EXPECT_FALSE(file.contains("run"));
}

// A file that is no add-in is named with the reader's words, the others
// are still reported, and the run ends with status 1.
TEST_F(InspectTest, NamesEachFileThatIsNoAddin) {
    const std::string good = squareAddin("good");
    const std::string picture = path("good.bmp");
    const std::string missing = path("missing.adn");
    const std::string cut = path("cut.adn");
    test::Bytes bytes = test::ReadFile(good);
    // One byte short is enough to be refused. The title "good" (4) and the default description
    // (17) call for 190 + 21 + 582 + 7200 = 7993 bytes, hence 7992 against 7993 in the message.
    bytes.resize(bytes.size() - 1);
    test::WriteFile(cut, bytes);

    const CliRun run = RunCli({"inspect", picture, good, missing, cut});
    EXPECT_EQ(run.status, 1);
    // The complaints come in the order of the command line, with the good file between them
    // leaving no trace on standard error.
    EXPECT_EQ(run.err, picture + ": Not a picture add-in: no add-in header.\n" + missing + ": Cannot open file " +
                           missing + ".\n" + cut +
                           ": Not a picture add-in: the file has 7992 bytes where its texts call for 7993.\n");
    EXPECT_EQ(linesOf(run.out).front(), good);

    const nlohmann::json files = nlohmann::json::parse(RunCli({"inspect", "--json", picture, good}).out);
    ASSERT_EQ(files.size(), 2u);
    // In JSON a refused file keeps its place in the array, with the reason in its entry. The path
    // is pasted into the literal unescaped, so it must hold no quote or backslash.
    EXPECT_EQ(files[0],
              nlohmann::json::parse(R"({"file": ")" + picture +
                                    R"(", "sound": false, "error": "Not a picture add-in: no add-in header."})"));
    EXPECT_EQ(files[1]["sound"], true);
}

std::string hexOf(const std::string& bytes) {
    std::string hex;
    char two[3];
    for (const char c : bytes) {
        // The cast matters where char is signed: "\xE9" would otherwise widen to ffffffe9 and be
        // cut to "ff" by the three-byte buffer, which has room for two digits and the terminator.
        std::snprintf(two, sizeof two, "%02x", static_cast<unsigned char>(c));
        hex += two;
    }
    return hex;
}

// Names are bytes: "caf\xE9" is Latin-1, no UTF-8; "\xFF" never starts a
// character. JSON gets text with U+FFFD in their place and the bytes in hex.
TEST_F(InspectTest, GivesNamesThatAreNotUtf8AsTextAndAsBytes) {
    const std::string latin1 = path("caf\xE9.adn");
    fs::copy_file(squareAddin("good"), latin1);
    const std::string missing = path("\xFF.adn");
    // The folder part of both names is the same, so only the file names' bytes are spelled out
    // below: 63 61 66 e9 is "caf\xE9" and 2e 61 64 6e is ".adn".
    const std::string folderHex = hexOf(temp.path().string() + "/");

    const CliRun run = RunCli({"inspect", "--json", latin1, missing});
    EXPECT_EQ(run.status, 1);
    const nlohmann::json files = nlohmann::json::parse(run.out);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]["file"], path("caf\uFFFD.adn"));
    EXPECT_EQ(files[0]["file_bytes"], folderHex + "636166e92e61646e");
    EXPECT_EQ(files[0]["sound"], true);
    EXPECT_EQ(files[1]["file"], path("\uFFFD.adn"));
    EXPECT_EQ(files[1]["file_bytes"], folderHex + "ff2e61646e");
    // The last dot is the full stop of the message, not part of the name; path() merely joins it
    // on.
    EXPECT_EQ(files[1]["error"], "Cannot open file " + path("\uFFFD.adn."));
    // A name that is UTF-8 already needs no bytes beside it.
    const nlohmann::json good = nlohmann::json::parse(RunCli({"inspect", "--json", path("good.adn")}).out);
    EXPECT_FALSE(good[0].contains("file_bytes"));
}

TEST_F(InspectTest, RunsTheProgramAndFindsItSound) {
    const std::string addin = squareAddin("run");
    const CliRun run = RunCli({"inspect", "--run", addin});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\n  run:          sound: draws the stored planes, shows them 2:1 for 1600 cycles and "
                           "returns cleanly\n"),
              std::string::npos)
        << run.out;
}

// The cycle counter of the viewer set to 1601: still a readable add-in, but
// not the standard viewer, and its run breaks the promise of 1600 cycles.
TEST_F(InspectTest, RunsAChangedViewerAndSaysWhatItGetsWrong) {
    const std::string addin = squareAddin("changed");
    test::Bytes bytes = test::ReadFile(addin);
    // 190 is the sum of the parts before the viewer that do not vary with the texts: header 23,
    // text ends 2 + 1, load length 4 and icon 160. The viewer so starts at 190 + 7 + 17 = 214.
    const std::size_t viewer = 190 + 7 + 17;  // behind the texts "changed" and "Greyscale Picture"
    // Stops the test if the viewer's layout has moved, before a wrong byte is patched. 1600 is
    // 0x640, so raising its low byte from 0x40 to 0x41 gives 0x641 = 1601.
    ASSERT_EQ(bytes.at(viewer + 0x22B), 0x40);
    bytes[viewer + 0x22B] = 0x41;
    test::WriteFile(addin, bytes);

    const CliRun text = RunCli({"inspect", "--run", addin});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("\n  viewer:       NOT the standard one\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n  run:          FAILED: it shows 1601 cycles, more than the 1600 promised\n"),
              std::string::npos)
        << text.out;

    const CliRun json = RunCli({"inspect", "--json", "--run", addin});
    EXPECT_EQ(json.status, 1);
    const nlohmann::json file = nlohmann::json::parse(json.out)[0];
    // The file still reads as an add-in, yet it counts as unsound because its run failed, and the
    // status is 1 as in the text report.
    EXPECT_EQ(file["sound"], false);
    EXPECT_EQ(file["standard_viewer"], false);
    EXPECT_EQ(file["run"], nlohmann::json::parse(R"({"draws_stored_planes": true, "alternates_planes": true,
        "returns_cleanly": false, "cycles": 1601, "interrupts": 489906,
        "problems": ["it shows 1601 cycles, more than the 1600 promised"]})"));
}

// A report that cannot be written (a full disk; /dev/full says so to every
// write) is a failure: status 1 and the reason on standard error.
TEST_F(InspectTest, AReportThatCannotBeWrittenFails) {
    const std::string addin = squareAddin("square");
    const std::vector<std::vector<std::string>> commands = {
        {"inspect", addin}, {"inspect", "--json", addin}, {"inspect", "--run", addin}, {"--help"}};
    for (const std::vector<std::string>& command : commands) {
        std::string line = "exec \"$0\"";
        // The shell takes the first argument after the script as $0, the tool, and the rest as $1
        // onwards. Quoting each one passes paths through unchanged. A command may have at most
        // nine arguments, as "$10" would be read as $1 followed by a 0.
        for (std::size_t i = 0; i < command.size(); ++i) line += " \"$" + std::to_string(i + 1) + "\"";
        // Only standard output is redirected, so the complaint can still be read. With exec the
        // tool takes the shell's place and the status is its own.
        std::vector<std::string> args{"-c", line + " >/dev/full", GREYPORT_CLI};
        args.insert(args.end(), command.begin(), command.end());
        const CliRun run = RunProgram("/bin/sh", args);
        EXPECT_EQ(run.status, 1) << command.back();
        EXPECT_EQ(run.err, "Cannot write to standard output: Disk full.\n") << command.back();
    }
}

}  // namespace
}  // namespace greyport
