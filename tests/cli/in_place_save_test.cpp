// An add-in saved over in a folder that takes no new file from the user, so
// that it can only be written in place, with the process's file size limit
// below the add-in's size: what an ordinary user meets on a full disk or
// under `ulimit -f`.
#include <sys/stat.h>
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

TEST(InPlaceSaveTest, AnAddinThatCannotBeWrittenWholeIsLeftAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as an ordinary user takes root to become one";
    const TempFolder temp{"greyport-in-place"};
    // The user may read the folder and write the add-in, but not add a file.
    fs::permissions(temp.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    const std::string picture = (temp.path() / "bay.bmp").string();
    const std::string addin = (temp.path() / "bay.adn").string();
    test::WriteGradientBmp(picture, 60, 40);
    ASSERT_EQ(RunCli({"convert", "--title", "Old", picture}).status, 0);
    ASSERT_EQ(chown(addin.c_str(), kOrdinaryUser, kOrdinaryGroup), 0);
    const test::Bytes old = test::ReadFile(addin);
    ASSERT_GT(old.size(), 2048u);

    // Files limited to 2,048 bytes: `ulimit -f 4`.
    const CliRun run = RunCliAsOrdinaryUser({"convert", "-q", "--title", "New", picture}, 2048);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, picture + ": Cannot write file " + addin + ": Disk full.\n");
    EXPECT_EQ(test::ReadFile(addin), old);
}

}  // namespace
}  // namespace greyport
