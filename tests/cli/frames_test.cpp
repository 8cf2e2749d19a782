// The frames of animated GIF and WebP files from the command line: --frame N
// converts frame N as the animation shows it, --frames every frame to add-ins
// numbered in turn, each the add-in of a still picture of that frame drawn
// here from the animation's known drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "import/animation_bytes.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using namespace animation_bytes;
using test::Bytes;

// A still GIF of a frame of the disposal animation, a fresh conversion's
// white where the earlier picture shows.
Bytes StillGif(const Grid& frame) {
    gif_bytes::Bytes pixels;
    for (const std::string& row : frame)
        for (const char c : row) pixels.push_back(static_cast<std::uint8_t>(c == '.' ? 3 : c - '0'));
    const int width = static_cast<int>(frame[0].size()), height = static_cast<int>(frame.size());
    return gif_bytes::GifBuilder(width, height, kGreys).image(gif_bytes::Image(width, height, pixels)).trailer().bytes();
}

Bytes StillWebp(const Grid& frame) {
    return webp_bytes::EncodeWebp(
        {.width = static_cast<int>(frame[0].size()), .height = static_cast<int>(frame.size()), .lossless = true},
        [&](int x, int y) {
            const char c = frame[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const auto grey = static_cast<std::uint8_t>(c == 'a' ? 40 : c == 'b' ? 120 : c == 'c' ? 200 : 255);
            return std::array<std::uint8_t, 4>{grey, grey, grey, 255};
        });
}

class FramesTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (temp.path() / name).string(); }
    std::string write(const std::string& name, const Bytes& bytes) const {
        test::WriteFile(path(name), bytes);
        return path(name);
    }
    // The add-in greyport-cli makes of the file with the arguments.
    Bytes converted(const std::string& input, std::vector<std::string> args) const {
        const std::string output = path("converted.adn");
        args.insert(args.begin(), {"convert", input, "-o", output});
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 0) << input << ": " << run.err;
        Bytes addin = test::ReadFile(output);
        fs::remove(output);
        return addin;
    }

    TempFolder temp{"greyport-cli-frames"};
};

TEST_F(FramesTest, FrameNIsTheFrameTheAnimationShows) {
    const std::string gif = write("cat.gif", DisposalAnimation());
    const std::string webp = write("cat.webp", WebpAnimation());
    for (std::size_t k = 0; k < kDisposalFrames.size(); ++k) {
        const std::string still = write("still.gif", StillGif(kDisposalFrames[k]));
        EXPECT_EQ(converted(gif, {"--frame", std::to_string(k + 1), "--title", "T"}), converted(still, {"--title", "T"}))
            << "GIF frame " << k + 1;
    }
    for (std::size_t k = 0; k < kWebpFrames.size(); ++k) {
        const std::string still = write("still.webp", StillWebp(kWebpFrames[k]));
        EXPECT_EQ(converted(webp, {"--frame", std::to_string(k + 1), "--title", "T"}), converted(still, {"--title", "T"}))
            << "WebP frame " << k + 1;
    }
    EXPECT_EQ(converted(gif, {"--frame", "1"}), converted(gif, {}));
}

TEST_F(FramesTest, AFramePastTheLastIsRefusedWithTheCount) {
    const std::string gif = write("cat.gif", DisposalAnimation());
    const CliRun run = RunCli({"convert", "-q", gif, "--frame", "5"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, gif + ": No frame 5: the picture has 4 frames.\n");
    EXPECT_FALSE(fs::exists(path("cat.adn")));
}

// Each frame's add-in is the still picture's of that frame, its title the
// picture's numbered: a still named cat3.gif proposes the title of frame 3.
TEST_F(FramesTest, FramesMakesAnAddinOfEveryFrameNumberedInTurn) {
    const Bytes animation = DisposalAnimation();
    const std::string gif = write("cat.gif", animation);
    std::vector<Bytes> expected;
    for (std::size_t k = 0; k < kDisposalFrames.size(); ++k)
        expected.push_back(converted(write("cat" + std::to_string(k + 1) + ".gif", StillGif(kDisposalFrames[k])), {}));
    struct Case {
        std::string name;
        CliRun run;
        std::string folder;
        std::string stem;  // of the add-ins, whose titles stay those of cat.gif
    };
    const std::string piped = path("piped/");
    for (const Case& c : std::vector<Case>{
             {"beside the picture", RunCli({"convert", "-q", "--frames", gif}), path(""), "cat"},
             {"in -o DIR/", RunCli({"convert", "-q", "--frames", gif, "-o", path("out/")}), path("out/"), "cat"},
             {"from standard input", RunCliFedBy("cat '" + gif + "'", {"convert", "-q", "--frames", "-", "--title", "cat", "-o", piped}),
              piped, "stdin"}}) {
        ASSERT_EQ(c.run.status, 0) << c.name << ": " << c.run.err;
        for (std::size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(test::ReadFile(c.folder + c.stem + "-00" + std::to_string(k + 1) + ".adn"), expected[k])
                << c.name << ", frame " << k + 1;
        EXPECT_FALSE(fs::exists(c.folder + c.stem + "-005.adn")) << c.name;
    }
}

TEST_F(FramesTest, AFrameOfDamagedDataIsToldByItsNumber) {
    using gif_bytes::Image;
    const std::string gif = write("cut.gif", gif_bytes::GifBuilder(2, 3, kGreys)
                                                 .image(Image(2, 3, Filled(2, 3, 1)))
                                                 .image(Image(2, 3).codedAs(gif_bytes::PackCodes({4, 2, 2, 4, 4, 4, 4, 4}, 3)))
                                                 .trailer()
                                                 .bytes());
    const CliRun run = RunCli({"convert", "-q", "--frames", gif});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, gif + ": warning: frame 2: damaged data from row 2 of 3 on; the rows before it are kept\n");
    EXPECT_TRUE(fs::exists(path("cut-002.adn")));
}

// A small file of many one-pixel frames: the first 999 are converted, and
// the picture fails with the count left out.
TEST_F(FramesTest, FramesStopsAtTheMostFramesItConvertsAndSaysSo) {
    gif_bytes::GifBuilder builder(1, 1, kGreys);
    for (int k = 0; k < 1001; ++k) builder.image(gif_bytes::Image(1, 1, {static_cast<std::uint8_t>(k % 4)}));
    const std::string gif = write("many.gif", builder.trailer().bytes());
    const CliRun run = RunCli({"convert", "-q", "--frames", gif, "-o", path("out/")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, gif + ": only its first 999 frames of 1001 were converted.\n");
    EXPECT_TRUE(fs::exists(path("out/many-999.adn")));
    EXPECT_FALSE(fs::exists(path("out/many-1000.adn")));
    EXPECT_EQ(std::distance(fs::directory_iterator(path("out")), fs::directory_iterator()), 999);
}

}  // namespace
}  // namespace greyport
