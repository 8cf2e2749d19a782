#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/run_cli.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteGradientBmp(path("cove.bmp"), 50, 70);
        ASSERT_EQ(
            RunCli({"convert", "--dither", "random", "--preview", "--preview-scale", "2", "--icon", path("cove.bmp")})
                .status,
            0);
    }

    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    TempFolder temp{"greyport-export"};
};

// What the add-in holds comes back as the very PNG files that convert wrote
// beside it from its screen image and icon.
TEST_F(ExportTest, WritesThePictureAndTheIconAsConvertPreviewedThem) {
    const CliRun run =
        RunCli({"export", path("cove.adn"), "-o", path("picture.png"), "--scale", "2", "--icon", path("icon.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(test::ReadFile(path("picture.png")), test::ReadFile(path("cove.png")));
    EXPECT_EQ(test::ReadFile(path("icon.png")), test::ReadFile(path("cove.icon.png")));
}

TEST_F(ExportTest, NamesAFileThatIsNoAddinAndWritesNothing) {
    const CliRun run = RunCli({"export", path("cove.bmp"), "-o", path("picture.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path("cove.bmp") + ": Not a picture add-in: no add-in header.\n");
    EXPECT_FALSE(std::filesystem::exists(path("picture.png")));
}

// A picture that cannot be written is named, not the add-in that was read.
TEST_F(ExportTest, NamesTheFileItCannotWrite) {
    const CliRun run = RunCli({"export", path("cove.adn"), "-o", path("missing/picture.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path("cove.adn") + ": Cannot write file " + path("missing/picture.png") + ": Invalid filename.\n");
}

TEST_F(ExportTest, NeedsAnOutput) {
    const CliRun run = RunCli({"export", path("cove.adn")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace greyport
