// Pictures and folders an ordinary user may not read, given to convert: each
// is one failed picture worded as what it is, and the rest converts.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/run_cli.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kEveryone = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec;

// photos/ holds bay.bmp, which anyone may read, and locked/, which only its
// owner may enter, holding the folder sub/ and a picture; out/ takes the
// add-ins.
class UnreadableInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "acting as an ordinary user takes root to become one";
        fs::permissions(temp.path(), kEveryone);
        fs::create_directories(locked / "sub");
        fs::create_directories(out);
        test::WriteGradientBmp((photos / "bay.bmp").string(), 60, 40);
        test::WriteGradientBmp((locked / "hidden.bmp").string(), 60, 40);
        fs::permissions(photos, kEveryone);
        fs::permissions(out, fs::perms::all);
        fs::permissions(locked, fs::perms::owner_all);
    }

    std::string path(const fs::path& p) const { return p.string(); }

    const TempFolder temp{"greyport-unreadable"};
    const fs::path photos = temp.path() / "photos";
    const fs::path locked = photos / "locked";
    const fs::path out = temp.path() / "out";
};

// The system cannot tell whether sub is a file or a folder, so its name says
// nothing of a type.
TEST_F(UnreadableInputTest, APathThatCannotBeLookedAtIsOneFailureSayingSo) {
    const CliRun run =
        RunCliAsOrdinaryUser({"convert", path(locked / "sub"), path(photos / "bay.bmp"), "-o", path(out) + "/"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path(locked / "sub") + ": Cannot read this file or folder: Permission denied.\n" +
                           "1 converted, 1 failed\n");
    EXPECT_TRUE(fs::exists(out / "bay.adn"));
}

TEST_F(UnreadableInputTest, ASubFolderThatCannotBeReadFailsAloneInATree) {
    const CliRun run = RunCliAsOrdinaryUser({"convert", "-r", path(photos), "-o", path(out) + "/"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path(locked) + ": Cannot read this folder: Permission denied.\n1 converted, 1 failed\n");
    EXPECT_TRUE(fs::exists(out / "bay.adn"));
}

}  // namespace
}  // namespace greyport
