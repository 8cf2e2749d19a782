#include "platform/folder_entry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <climits>
#include <regex>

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

}  // namespace
}  // namespace greyport
