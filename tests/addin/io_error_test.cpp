/*
 * Pins the texts a failed file operation gives the user: a host error number goes through
 * IoCodeFor to a code, and IoError turns that code into its message. A code without a text of its
 * own shows as "I/O error" and its number.
 */
#include "platform/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace greyport {
namespace {

struct HostErrorCase {
    int hostError;
    const char* message;
};

// Named by the system's name of the code: ENOENT.
void PrintTo(const HostErrorCase& c, std::ostream* os) { *os << strerrorname_np(c.hostError); }

class HostErrorTest : public ::testing::TestWithParam<HostErrorCase> {};

TEST_P(HostErrorTest, ReadsAsTheUserMessageOfItsCode) {
    // The expected text is made a std::string so that characters are compared, not two pointers.
    EXPECT_EQ(IoError(IoCodeFor(GetParam().hostError)).what(), std::string(GetParam().message));
}

// On Linux EIO is 5 and EINTR is 4, and both come out raised by 1000, as 1005 and 1004; EXDEV is
// 18 and keeps its number.
INSTANTIATE_TEST_SUITE_P(
    HostErrors, HostErrorTest,
    ::testing::Values(HostErrorCase{ENOENT, "Invalid filename"}, HostErrorCase{ENOTDIR, "Invalid filename"},
                      HostErrorCase{EMFILE, "Too many open files"}, HostErrorCase{ENFILE, "Too many open files"},
                      HostErrorCase{EACCES, "File access denied"}, HostErrorCase{EROFS, "File access denied"},
                      HostErrorCase{EISDIR, "File access denied"}, HostErrorCase{ENOSPC, "Disk full"},
                      HostErrorCase{EFBIG, "Disk full"}, HostErrorCase{EDQUOT, "Disk full"},
                      // Host numbers that equal a named code must not borrow its message.
                      HostErrorCase{EIO, "I/O error 1005"}, HostErrorCase{EINTR, "I/O error 1004"},
                      HostErrorCase{EXDEV, "I/O error 18"}),
    [](const auto& caseInfo) { return std::string(strerrorname_np(caseInfo.param.hostError)); });

TEST(IoErrorTest, KeepsTheCodeBesideItsMessage) {
    EXPECT_STREQ(IoError(IoError::kFileNotFound).what(), "File not found");
    EXPECT_EQ(IoError(IoError::kDiskFull).code(), IoError::kDiskFull);
    EXPECT_STREQ(IoError(32).what(), "I/O error 32");
}

}  // namespace
}  // namespace greyport
