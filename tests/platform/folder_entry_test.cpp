#include "platform/folder_entry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/io_error.h"
#include "temp_folder.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

// The temporary file is the one the content is written to before its mode
// is set, so its mode at creation is its mode while it is written.
class TemporaryFileTest : public ::testing::Test {
protected:
    void SetUp() override { previousMask_ = umask(0); }
    void TearDown() override { umask(previousMask_); }

    TempFolder temp{"greyport-temporary"};

private:
    mode_t previousMask_ = 0;
};

TEST_F(TemporaryFileTest, IsOwnerOnlyAndNamedForItsDestination) {
    const FolderEntry destination = FolderEntry::Of((temp.path() / "picture.adn").string());
    std::optional<TemporaryFile> temporary = destination.TryCreateTemporary();
    ASSERT_TRUE(temporary);
    EXPECT_TRUE(std::regex_match(temporary->entry.name(), std::regex(R"(\.picture\.adn\.[A-Za-z0-9]{8}\.tmp)")))
        << temporary->entry.name();
    const FileStatus status = temporary->file.Status();
    EXPECT_EQ(status.mode, 0600u);
    EXPECT_TRUE(fs::exists(temp.path() / temporary->entry.name()));
}

TEST_F(TemporaryFileTest, BesideTheLongestNameKeepsWithinTheLimitOfOneName) {
    const std::string name(NAME_MAX, 'a');
    const FolderEntry destination = FolderEntry::Of((temp.path() / name).string());
    std::optional<TemporaryFile> temporary = destination.TryCreateTemporary();
    ASSERT_TRUE(temporary);
    EXPECT_EQ(temporary->entry.name().size(), std::size_t{NAME_MAX});
    EXPECT_TRUE(temporary->entry.name().starts_with(".aaaa"));
    EXPECT_TRUE(temporary->entry.name().ends_with(".tmp"));
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every way of putting a new file in place, including the one for file
// systems without links or a rename that refuses (FAT, exFAT), takes a free
// name and keeps whatever is at a taken one, a link that leads nowhere too.
TEST(PlaceWithoutReplacingTest, TakesAFreeNameAndKeepsATakenOne) {
    for (const PlaceMethod method : {PlaceMethod::NoReplaceRename, PlaceMethod::Link, PlaceMethod::CheckThenRename}) {
        const TempFolder temp{"greyport-place"};
        for (const char* name : {"new", "taken"}) std::ofstream(temp.path() / (std::string(".") + name)) << "new";
        std::ofstream(temp.path() / "taken") << "mine";
        fs::create_symlink("nowhere", temp.path() / "link");

        FolderEntry::Of((temp.path() / "free").string())
            .PlaceWithoutReplacing(FolderEntry::Of((temp.path() / ".new").string()), method);
        EXPECT_EQ(contentsOf(temp.path() / "free"), "new");
        EXPECT_FALSE(fs::exists(temp.path() / ".new"));
        for (const char* taken : {"taken", "link"}) {
            try {
                FolderEntry::Of((temp.path() / taken).string())
                    .PlaceWithoutReplacing(FolderEntry::Of((temp.path() / ".taken").string()), method);
                ADD_FAILURE() << taken << " was replaced";
            } catch (const IoError& e) {
                EXPECT_EQ(e.code(), IoError::kAlreadyThere);
            }
        }
        EXPECT_EQ(contentsOf(temp.path() / "taken"), "mine");
        EXPECT_TRUE(fs::is_symlink(temp.path() / "link"));
    }
}

}  // namespace
}  // namespace greyport
