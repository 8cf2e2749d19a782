/*
 * Checks that the top-level help shows four commands, each at the start of an indented line and
 * again behind the tool's name in an example.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/run_cli.h"

namespace greyport {
namespace {

TEST(HelpTest, ListsEveryCommandWithAnExample) {
    const CliRun help = RunCli({"--help"});
    ASSERT_EQ(help.status, 0);
    for (const std::string command : {"convert", "inspect", "export", "calibration"}) {
        // The trailing space keeps a longer word that begins alike from matching.
        EXPECT_NE(help.out.find("\n  " + command + " "), std::string::npos) << command;
        EXPECT_NE(help.out.find("greyport-cli " + command + " "), std::string::npos) << command << " example";
    }
}

}  // namespace
}  // namespace greyport
