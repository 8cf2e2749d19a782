#include "platform/folder_walk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

// A folder as a camera card and a user leave it: names in mixed case, nested
// sub-folders, a link back up, a link to a file, one that leads nowhere and
// one that leads to itself.
class FolderWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* file : {"b.jpg", "a.jpg", "B.jpg", "m/x.png", "m/n/y.gif", "c/z.bmp"}) {
            fs::create_directories((temp.path() / file).parent_path());
            std::ofstream(temp.path() / file) << "picture";
        }
        fs::create_directory_symlink("..", temp.path() / "m/up");
        fs::create_symlink("a.jpg", temp.path() / "linked.jpg");
        fs::create_symlink("gone.jpg", temp.path() / "dead.jpg");
        fs::create_symlink("loop.jpg", temp.path() / "loop.jpg");
    }

    // subFolder and name of every file met, as "sub/folder|name".
    static std::vector<std::string> met(const std::vector<FolderFile>& files) {
        std::vector<std::string> seen;
        for (const FolderFile& file : files) seen.push_back(file.subFolder + "|" + file.name);
        return seen;
    }

    TempFolder temp{"greyport-walk"};
};

TEST_F(FolderWalkTest, MeetsTheFilesDirectlyInTheFolderInByteOrderOfTheirNames) {
    EXPECT_EQ(met(FilesIn(temp.path().string(), false)),
              (std::vector<std::string>{"|B.jpg", "|a.jpg", "|b.jpg", "|dead.jpg", "|linked.jpg", "|loop.jpg"}));
}

TEST_F(FolderWalkTest, MeetsSubFoldersInThePlaceOfTheirNamesWithoutFollowingALinkBackUp) {
    EXPECT_EQ(met(FilesIn(temp.path().string(), true)),
              (std::vector<std::string>{"|B.jpg", "|a.jpg", "|b.jpg", "c|z.bmp", "|dead.jpg", "|linked.jpg",
                                        "|loop.jpg", "m/n|y.gif", "m|x.png"}));
}

// The path is the folder as given with the sub-folder and the name, so the
// user reads a picture's path the way they typed the folder.
TEST_F(FolderWalkTest, JoinsEachPathToTheFolderAsGiven) {
    const std::string folder = temp.path().string() + "/m/";
    const std::vector<FolderFile> files = FilesIn(folder, true);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, folder + "n/y.gif");
    EXPECT_EQ(files[1].path, folder + "x.png");
}

TEST_F(FolderWalkTest, NamesAFolderItCannotReadAndWhy) {
    const std::string missing = temp.path().string() + "/missing";
    try {
        FilesIn(missing, false);
        FAIL() << "a missing folder was walked";
    } catch (const UnreadableFolder& e) {
        EXPECT_EQ(e.folder(), missing + "/");
        EXPECT_EQ(e.code(), std::error_code(ENOENT, std::generic_category()));
    }
}

// A sub-folder that cannot be read, here one whose path is longer than the
// system takes (which stops even a privileged process), is met as one entry
// with the reason; the rest of the walk goes on.
TEST_F(FolderWalkTest, MeetsASubFolderItCannotReadAsOneEntryAndGoesOn) {
    // Made and removed a level at a time, relative to the folder above, as
    // no path reaches the deepest.
    const std::string name(200, 'd');
    std::vector<int> levels{open((temp.path() / "c").c_str(), O_PATH | O_DIRECTORY)};
    std::string deep = "c";
    for (std::size_t length = temp.path().string().size(); length <= PATH_MAX; length += name.size() + 1) {
        ASSERT_EQ(mkdirat(levels.back(), name.c_str(), 0755), 0);
        levels.push_back(openat(levels.back(), name.c_str(), O_PATH | O_DIRECTORY));
        deep += "/" + name;
    }
    struct RemoveLevels {
        std::vector<int>& levels;
        const std::string& name;
        ~RemoveLevels() {
            for (std::size_t i = levels.size() - 1; i > 0; --i) {
                close(levels[i]);
                unlinkat(levels[i - 1], name.c_str(), AT_REMOVEDIR);
            }
            close(levels[0]);
        }
    } removeLevels{levels, name};

    const std::vector<FolderFile> files = FilesIn(temp.path().string(), true);
    const auto unreadable =
        std::find_if(files.begin(), files.end(), [](const FolderFile& file) { return bool(file.unreadable); });
    ASSERT_NE(unreadable, files.end());
    EXPECT_EQ(unreadable->unreadable, std::error_code(ENAMETOOLONG, std::generic_category()));
    EXPECT_TRUE(deep.starts_with(unreadable->subFolder + "/" + unreadable->name)) << unreadable->subFolder;
    EXPECT_EQ(unreadable->path, temp.path().string() + "/" + unreadable->subFolder + "/" + unreadable->name);
    EXPECT_EQ(std::count_if(files.begin(), files.end(), [](const FolderFile& file) { return bool(file.unreadable); }),
              1);
    EXPECT_EQ(met(files).back(), "m|x.png");
}

}  // namespace
}  // namespace greyport
