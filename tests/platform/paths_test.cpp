/*
 * Checks the path helpers: joining names, giving a file one identity, telling folders from other
 * things, and making missing parent folders. The join cases name no real files, so a plain table
 * covers them. The other results depend on what exists and where links lead, so those tests run on
 * a fixture that builds a real folder with a picture and a link.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

struct JoinCase {
    const char* folder;
    const char* name;
    const char* joined;
};

TEST(JoinPathTest, PutsOneSlashBetweenAFolderAndARelativeName) {
    // An empty folder adds no slash, since "/a.adn" would point at the root instead of the working
    // folder. An absolute name replaces the folder altogether.
    for (const JoinCase& c : {JoinCase{"out", "a.adn", "out/a.adn"}, JoinCase{"out/", "a.adn", "out/a.adn"},
                              JoinCase{"", "a.adn", "a.adn"}, JoinCase{"out", "", "out/"},
                              JoinCase{"out/", "", "out/"}, JoinCase{"out", "day 2/a.adn", "out/day 2/a.adn"},
                              JoinCase{"out", "/abs/a.adn", "/abs/a.adn"}, JoinCase{"/", "a.adn", "/a.adn"}})
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(temp.path() / "pics");
        std::ofstream(temp.path() / "pics/a.bmp") << "picture";
        // The target is relative to the folder holding the link, not to the process's working
        // folder.
        fs::create_directory_symlink("pics", temp.path() / "linked");
    }

    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    TempFolder temp{"greyport-paths"};
};

TEST_F(PathsTest, FileIdentityIsOneForEverySpellingOfAPath) {
    const std::string identity = FileIdentity(path("pics/a.bmp"));
    EXPECT_EQ(FileIdentity(path("pics/./../pics//a.bmp")), identity);
    EXPECT_EQ(FileIdentity(path("linked/a.bmp")), identity);
    // A file not yet written: resolved through the part that exists.
    EXPECT_EQ(FileIdentity(path("linked/../pics/new.adn")), fs::canonical(temp.path()).string() + "/pics/new.adn");
    EXPECT_NE(FileIdentity(path("pics/new.adn")), identity);
}

TEST_F(PathsTest, IsFolderFollowsLinksAndIsFalseForAnythingElse) {
    EXPECT_TRUE(IsFolder(path("pics")));
    EXPECT_TRUE(IsFolder(path("linked")));
    EXPECT_FALSE(IsFolder(path("pics/a.bmp")));
    EXPECT_FALSE(IsFolder(path("missing")));
    // This path runs through a regular file, which the system reports differently from a missing
    // name; the answer must still be false.
    EXPECT_FALSE(IsFolder(path("pics/a.bmp/below")));
}

TEST_F(PathsTest, MakeFoldersForMakesEveryFolderAboveAFileButNotTheFile) {
    MakeFoldersFor(path("out/later/day 2/d.adn"));
    EXPECT_TRUE(fs::is_directory(path("out/later/day 2")));
    EXPECT_FALSE(fs::exists(path("out/later/day 2/d.adn")));
    // Left for the write of the file to report.
    EXPECT_NO_THROW(MakeFoldersFor(path("pics/a.bmp/below/d.adn")));
}

}  // namespace
}  // namespace greyport
