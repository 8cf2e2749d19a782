// Each kind of picture the import knows converts from the command line as
// the conversion object converts it, and photos are turned upright first
// unless --no-auto-orient says not to.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/run_cli.h"
#include "import/exif_bytes.h"
#include "import/jpeg_fixtures.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "conversion/conversion.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

// The add-in a fresh conversion makes of the file with default settings and
// the texts the file proposes.
Bytes ExpectedAddin(const std::string& path, const OpenSettings& settings = {}) {
    Conversion conversion;
    EXPECT_EQ(conversion.Open(path, settings).kind, OpenOutcome::Kind::Opened) << path;
    conversion.FullRender({});
    return conversion.Assemble();
}

// Pixel (x, y) of a small colour picture with a transparent corner.
std::array<std::uint8_t, 4> Colours(int x, int y) {
    return {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 13), 200,
            static_cast<std::uint8_t>(x < 4 && y < 4 ? 0 : 255)};
}

class ConvertFormatsTest : public ::testing::Test {
protected:
    std::string write(const std::string& name, const Bytes& bytes) const {
        const std::string path = (temp.path() / name).string();
        test::WriteFile(path, bytes);
        return path;
    }
    Bytes addinBeside(const std::string& input) const {
        return test::ReadFile(fs::path(input).replace_extension(".adn").string());
    }

    TempFolder temp{"greyport-cli-formats"};
};

TEST_F(ConvertFormatsTest, ConvertsEveryKnownKindOfPicture) {
    png_bytes::PngRecipe rgba = png_bytes::Recipe(27, 19, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
    const Bytes png = png_bytes::MakePng(rgba, [](int x, int y) {
        const auto c = Colours(x, y);
        return std::array<int, 4>{c[0], c[1], c[2], c[3]};
    });
    const Bytes webp = webp_bytes::EncodeWebp({.width = 27, .height = 19, .lossless = false, .alpha = true}, Colours);
    const Bytes jpeg = testing::MakeJpeg({.width = 27, .height = 19}, [](int x, int y) {
        const auto c = Colours(x, y);
        return std::array<std::uint8_t, 4>{c[0], c[1], c[2], 0};
    });
    const Bytes bmp = test::GradientBmp(27, 19);
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, Bytes>>{
             {"p.png", png}, {"w.WEBP", webp}, {"j.jpeg", jpeg}, {"f.jfif", jpeg}, {"e.jpe", jpeg}, {"d.dib", bmp}}) {
        const std::string input = write(name, bytes);
        const CliRun run = RunCli({"convert", input});
        ASSERT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_EQ(addinBeside(input), ExpectedAddin(input)) << name;
    }
}

// An add-in converted again is written back in its own place, with its own
// texts, and with the settings that keep its picture it stays as it was.
TEST_F(ConvertFormatsTest, ConvertsAnAddinAgainInItsOwnPlace) {
    const std::string picture = write("harbour.bmp", test::GradientBmp(61, 37));
    ASSERT_EQ(RunCli({"convert", "--title", "Hafen", "--description", "Abend", picture}).status, 0);
    const std::string addin = (temp.path() / "harbour.adn").string();
    const Bytes first = test::ReadFile(addin);
    ASSERT_EQ(first.size(), 7972u + 5 + 5);

    const CliRun run = RunCli({"convert", "--stretch", "none", "--dither", "none", addin});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::ReadFile(addin), first);
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 2);
}

// A photo is turned upright before layout by default and with
// --auto-orient; --no-auto-orient keeps the order it is stored in, and wins
// when both are given. A JPEG and a PNG, each stored on its side.
TEST_F(ConvertFormatsTest, TurnsPhotosUprightUnlessToldNot) {
    png_bytes::PngRecipe recipe = png_bytes::Recipe(40, 12, SPNG_COLOR_TYPE_GRAYSCALE);
    recipe.exif = exif_bytes::Orientation(8);
    const Bytes png = png_bytes::MakePng(recipe, [](int x, int y) { return std::array<int, 4>{x * 6 + y}; });
    const Bytes jpeg = exif_bytes::InJpeg(
        testing::MakeJpeg({.width = 36, .height = 10},
                          [](int x, int y) {
                              return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 7),
                                                                 static_cast<std::uint8_t>(y * 20), 90, 0};
                          }),
        exif_bytes::Orientation(6));

    for (const auto& [name, bytes] : std::vector<std::pair<std::string, Bytes>>{{"side.png", png}, {"side.jpg", jpeg}}) {
        const std::string input = write(name, bytes);
        const auto converted = [&](std::vector<std::string> args) {
            args.insert(args.begin(), "convert");
            args.push_back(input);
            const CliRun run = RunCli(args);
            EXPECT_EQ(run.status, 0) << run.err;
            return addinBeside(input);
        };
        const Bytes upright = ExpectedAddin(input, OpenSettings{.autoOrient = true});
        const Bytes asStored = ExpectedAddin(input, OpenSettings{.autoOrient = false});
        ASSERT_NE(upright, asStored) << name;
        EXPECT_EQ(converted({}), upright) << name;
        EXPECT_EQ(converted({"--auto-orient"}), upright) << name;
        EXPECT_EQ(converted({"--no-auto-orient"}), asStored) << name;
        EXPECT_EQ(converted({"--no-auto-orient", "--auto-orient"}), asStored) << name;
    }
}

}  // namespace
}  // namespace greyport
