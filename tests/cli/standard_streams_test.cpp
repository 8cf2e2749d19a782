// Standard input and output as greyport-cli's "-": a picture piped in
// converts to the bytes of the same file given by name, an add-in piped in
// is inspected and exported as from its file, a stream too long or of no
// type is refused in words, and standard output on a terminal is refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "import/gif_bytes.h"
#include "import/jpeg_fixtures.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// Turns file bytes into the string type a run's output has, so the two compare byte for byte; zero
// bytes are kept because the length comes from the iterators.
std::string Text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// The red, green, blue and alpha of one pixel. The factors suit the 27 x 19 pictures below: the
// largest values are 26 x 9 = 234 and 18 x 13 = 234, so nothing wraps round a byte. The top left 4
// x 4 pixels are fully transparent: (3, 3) gives 27, 39, 200, 0 and (4, 3) gives 36, 39, 200, 255.
std::array<std::uint8_t, 4> Colours(int x, int y) {
    return {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 13), 200,
            static_cast<std::uint8_t>(x < 4 && y < 4 ? 0 : 255)};
}

class StandardStreamsTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (temp.path() / name).string(); }
    std::string write(const std::string& name, const Bytes& bytes) const {
        test::WriteFile(path(name), bytes);
        return path(name);
    }
    // The single quotes make the shell take the path literally, which holds as long as the path
    // has no single quote in it.
    static std::string cat(const std::string& file) { return "cat '" + file + "'"; }

    TempFolder temp{"greyport-cli-streams"};
};

// A picture named stdin.* proposes the title standard input's picture gets,
// so the two add-ins are the same bytes.
TEST_F(StandardStreamsTest, APicturePipedInConvertsToTheBytesOfTheSameFileByName) {
    const Bytes gif = gif_bytes::GifBuilder(5, 3, Palette{{0, 0, 0}, {120, 120, 120}, {255, 255, 255}})
                          .image(gif_bytes::Image(5, 3, {0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 1, 2}))
                          .trailer()
                          .bytes();
    const Bytes png = png_bytes::MakePng(png_bytes::Recipe(27, 19, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), [](int x, int y) {
        const auto c = Colours(x, y);
        return std::array<int, 4>{c[0], c[1], c[2], c[3]};
    });
    // JPEG has no alpha, so the value Colours gives for it is dropped here.
    const Bytes jpeg = testing::MakeJpeg({.width = 27, .height = 19}, [](int x, int y) {
        const auto c = Colours(x, y);
        return std::array<std::uint8_t, 4>{c[0], c[1], c[2], 0};
    });
    // Lossy encoding needs no tolerance in the comparison, as both runs decode the same encoded
    // bytes.
    const Bytes webp = webp_bytes::EncodeWebp({.width = 27, .height = 19, .lossless = false, .alpha = true}, Colours);
    // Without -o the add-in lands beside the picture as harbour.adn. Its bytes are the last input
    // of the loop, where an add-in itself is converted.
    ASSERT_EQ(RunCli({"convert", write("harbour.bmp", test::GradientBmp(61, 37)), "--title", "Hafen"}).status, 0);
    const Bytes addin = test::ReadFile(path("harbour.adn"));
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, Bytes>>{{"stdin.bmp", test::GradientBmp(27, 19)},
                                                                                {"stdin.gif", gif},
                                                                                {"stdin.jpg", jpeg},
                                                                                {"stdin.png", png},
                                                                                {"stdin.webp", webp},
                                                                                {"stdin.adn", addin}}) {
        const std::string input = write(name, bytes);
        // The suffix goes after the whole input name, so the input stdin.adn is not overwritten by
        // its own result: that one goes to stdin.adn.named.adn.
        const std::string named = path(name + ".named.adn");
        // Equal bytes with the random dither also require its noise to repeat from one run to the
        // next.
        ASSERT_EQ(RunCli({"convert", input, "--dither", "random", "-o", named}).status, 0) << name;
        const CliRun piped = RunCliFedBy(cat(input), {"convert", "-", "--dither", "random", "-o", "-"});
        ASSERT_EQ(piped.status, 0) << name << ": " << piped.err;
        EXPECT_EQ(piped.out, Text(test::ReadFile(named))) << name;
        // Into a folder, under the name standard input goes by.
        const CliRun intoFolder = RunCliFedBy(cat(input), {"convert", "-", "--dither", "random", "-o", path("out/")});
        ASSERT_EQ(intoFolder.status, 0) << name << ": " << intoFolder.err;
        // From the second round on, out/stdin.adn exists already and has to be replaced, so this
        // compares against the current round's add-in and not the first one's.
        EXPECT_EQ(test::ReadFile(path("out/stdin.adn")), test::ReadFile(named)) << name;
    }
}

TEST_F(StandardStreamsTest, AnAddinPipedInIsInspectedAndExportedAsItsFile) {
    const std::string picture = write("cat.bmp", test::GradientBmp(40, 30));
    ASSERT_EQ(RunCli({"convert", picture}).status, 0);
    const std::string addin = path("cat.adn");
    const CliRun inspected = RunCli({"inspect", "--json", addin});
    const CliRun piped = RunCliFedBy(cat(addin), {"inspect", "--json", "-"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    // The JSON names the file as it was given.
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(inspected.out);
    // ordered_json keeps and compares keys in their written order, so both runs must list them
    // alike. Assigning to a key that is present leaves it in its place.
    expected[0]["file"] = "-";
    EXPECT_EQ(nlohmann::ordered_json::parse(piped.out), expected);

    ASSERT_EQ(RunCli({"export", addin, "-o", path("cat.png"), "--scale", "2"}).status, 0);
    const CliRun exported = RunCliFedBy(cat(addin), {"export", "-", "-o", "-", "--scale", "2"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, Text(test::ReadFile(path("cat.png"))));
}

// The stream is read no further than a picture may hold: an endless one is
// refused, and the run ends.
TEST_F(StandardStreamsTest, AStreamTooLongOrOfNoKnownTypeIsRefusedAndNothingIsWritten) {
    // The command is shell text whose output becomes the tool's standard input; the failure is the
    // whole of standard error.
    struct Case {
        std::string command;
        std::string failure;
    };
    // The endless stream opens with BM, the signature of a BMP, so it is its length that gets it
    // refused and not its type; cat ends once the tool has closed the pipe. The limit in the
    // message is 2 to the power of 30 bytes. The command true writes nothing, and an empty stream
    // is refused in the same words as an unknown type.
    for (const Case& c : std::vector<Case>{
             {"{ printf BM; cat /dev/zero; }",
              "-: Standard input holds more than 1073741824 bytes, the most a picture file may hold.\n"},
             {"printf 'II*\\0 a TIFF file'",
              "-: Standard input holds no picture Greyport reads: a BMP, GIF, JPEG, PNG or WebP file or an add-in.\n"},
             {"true",
              "-: Standard input holds no picture Greyport reads: a BMP, GIF, JPEG, PNG or WebP file or an add-in.\n"}}) {
        const CliRun run = RunCliFedBy(c.command, {"convert", "-", "-q", "-o", path("x.adn")});
        // A picture that fails gives status 1, unlike a refused command line, which gives 2. The
        // message appears in spite of -q.
        EXPECT_EQ(run.status, 1) << c.command;
        EXPECT_EQ(run.err, c.failure) << c.command;
        EXPECT_FALSE(fs::exists(path("x.adn"))) << c.command;
    }
}

TEST_F(StandardStreamsTest, StandardOutputOnATerminalIsRefused) {
    const std::string picture = write("cat.bmp", test::GradientBmp(40, 30));
    // Leaves cat.adn beside the picture for the export case below.
    ASSERT_EQ(RunCli({"convert", picture}).status, 0);
    struct Case {
        std::vector<std::string> args;
        // Lines end in \r\n because the terminal turns each newline the tool writes into that
        // pair. Both outputs arrive here together, so any bytes of the add-in or PNG written
        // before the refusal would show up and fail the comparison.
        std::string seen;
    };
    for (const Case& c : std::vector<Case>{
             {{"convert", picture, "-o", "-"},
              "greyport-cli: -o - writes the add-in's bytes to standard output, which is a terminal; send it to a "
              "file or a pipe.\r\nTry 'greyport-cli convert --help' for more information.\r\n"},
             {{"export", path("cat.adn"), "-o", "-"},
              "greyport-cli: -o - writes the PNG's bytes to standard output, which is a terminal; send it to a file "
              "or a pipe.\r\nTry 'greyport-cli export --help' for more information.\r\n"}}) {
        const CliRun run = RunCliOnTerminal(c.args);
        EXPECT_EQ(run.status, 2) << c.args[0];
        EXPECT_EQ(run.out, c.seen) << c.args[0];
    }
}

}  // namespace
}  // namespace greyport
