#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
    EXPECT_EQ(run.err, path("cove.adn") + ": Cannot write file " + path("missing/picture.png") + ": the folder " +
                           path("missing/") + " does not exist.\n");
}

// An export writes over no file but a picture Greyport wrote: not its own
// add-in, a user's picture or text, or another add-in. It is refused before
// anything is read, the file kept.
TEST_F(ExportTest, RefusesToWriteOverAFileOfTheUsers) {
    test::WriteFile(path("photo.jpg"), {'j', 'p', 'g'});
    test::WriteFile(path("notes.txt"), {'t', 'x', 't'});
    std::filesystem::copy_file(path("cove.adn"), path("other.adn"));
    const struct {
        std::vector<std::string> options;
        std::string kept;
        std::string complaint;
    } cases[] = {
        {{"-o", path("cove.adn")}, path("cove.adn"),
         "cannot write " + path("cove.adn") + " over the add-in it is made from"},
        {{"-o", path("photo.jpg")}, path("photo.jpg"),
         path("cove.adn") + " would write over " + path("photo.jpg") + ", which is not a picture Greyport wrote"},
        {{"-o", path("notes.txt")}, path("notes.txt"),
         path("cove.adn") + " would write over " + path("notes.txt") + ", which is not a picture Greyport wrote"},
        {{"-o", path("picture.png"), "--icon", path("other.adn")}, path("other.adn"),
         path("cove.adn") + " would write over " + path("other.adn") + ", which is not a picture Greyport wrote"},
        {{"-o", temp.path().string()}, path("cove.adn"), temp.path().string() + " is a folder, not a file"},
    };
    for (const auto& c : cases) {
        const test::Bytes before = test::ReadFile(c.kept);
        std::vector<std::string> args{"export", path("cove.adn")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << c.kept;
        EXPECT_EQ(run.err, "greyport-cli: " + c.complaint + ".\nTry 'greyport-cli export --help' for more information.\n");
        EXPECT_EQ(test::ReadFile(c.kept), before) << c.kept;
        EXPECT_FALSE(std::filesystem::exists(path("picture.png")));
    }
}

// The pictures are PNG files, and a name that says otherwise would have
// them taken for something else: refused before anything is written.
TEST_F(ExportTest, RefusesAPictureNotNamedAsAPng) {
    const struct {
        std::vector<std::string> options;
        std::string complaint;
    } cases[] = {
        {{"-o", path("out.jpg")}, "-o " + path("out.jpg")},
        {{"-o", path("out")}, "-o " + path("out")},
        {{"-o", path("picture.png"), "--icon", path("icon.bmp")}, "--icon " + path("icon.bmp")},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"export", path("cove.adn")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 2) << c.complaint;
        EXPECT_EQ(run.err, "greyport-cli: " + c.complaint +
                               " does not name a PNG; the picture's name must end in .png.\nTry 'greyport-cli "
                               "export --help' for more information.\n");
        for (const char* name : {"out.jpg", "out", "picture.png", "icon.bmp"})
            EXPECT_FALSE(std::filesystem::exists(path(name))) << name;
    }
    EXPECT_EQ(RunCli({"export", path("cove.adn"), "-o", path("upper.PNG")}).status, 0);
}

// The pictures an earlier export or convert wrote are replaced.
TEST_F(ExportTest, WritesOverThePicturesGreyportWrote) {
    const CliRun run = RunCli({"export", path("cove.adn"), "-o", path("cove.png"), "--icon", path("cove.icon.png")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(RunCli({"export", path("cove.adn"), "-o", path("cove.png")}).status, 0);
}

TEST_F(ExportTest, NeedsAnOutput) {
    const CliRun run = RunCli({"export", path("cove.adn")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--output"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace greyport
