#include <gtest/gtest.h>

#include <string>

#include "cli/run_cli.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteGradientBmp(first, 30, 20);
        test::WriteGradientBmp(second, 20, 30);
    }

    TempFolder temp{"greyport-progress"};
    const std::string first = (temp.path() / "first.bmp").string();
    const std::string second = (temp.path() / "second.bmp").string();
    const std::string missing = (temp.path() / "missing.bmp").string();
};

// What a terminal shows once the run is over: every "\r" and erase of the
// line applied, as the user reads it.
std::string screenAfter(const std::string& output) {
    std::string screen;
    std::string line;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output.compare(i, 4, "\r\x1b[K") == 0) {
            line.clear();
            i += 3;
        } else if (output[i] == '\r') {
            continue;
        } else if (output[i] == '\n') {
            screen += line + "\n";
            line.clear();
        } else {
            line += output[i];
        }
    }
    return screen + line;
}

TEST_F(ProgressTest, RewritesOneLineOnATerminalAndLeavesTheMessagesAndTheSummary) {
    const CliRun run = RunCliOnTerminal({"convert", "-j", "1", first, missing, second});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("\r\x1b[K[0/3] 0 failed, 0:00 taken, ?:?? left"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[3/3] 1 failed, "), std::string::npos) << run.out;
    EXPECT_EQ(screenAfter(run.out), missing + ": Cannot open file " + missing + ".\n2 converted, 1 failed\n");
}

// A name that would clear the screen is shown escaped, in the progress line
// and in its message alike.
TEST_F(ProgressTest, ShowsControlCharactersOfANameEscaped) {
    const std::string clearing = (temp.path() / "a\x1B[2Jb.bmp").string();
    const std::string shown = temp.path().string() + "/a\\033[2Jb.bmp";
    const CliRun run = RunCliOnTerminal({"convert", "-j", "1", clearing, first});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.find("\x1B[2J"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("/a\\033[2Jb.bmp\r\x1B[K[1/2]"), std::string::npos) << run.out;
    EXPECT_EQ(screenAfter(run.out), shown + ": Cannot open file " + shown + ".\n1 converted, 1 failed\n");
}

// Quiet means the failures alone: no progress and no summary, also when
// everything converts.
TEST_F(ProgressTest, QuietLeavesOnlyTheMessages) {
    const CliRun run = RunCliOnTerminal({"convert", "-q", first, missing});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, missing + ": Cannot open file " + missing + ".\r\n");
    const CliRun converted = RunCliOnTerminal({"convert", "-q", first});
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(converted.out, "");
}

TEST_F(ProgressTest, ShowsNoProgressWhenNotOnATerminal) {
    const CliRun run = RunCli({"convert", first, second});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "2 converted, 0 failed\n");
}

}  // namespace
}  // namespace greyport
