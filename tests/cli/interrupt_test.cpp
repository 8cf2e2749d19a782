// A save interrupted by the user or the system: the signal arrives with a
// temporary file written and not yet renamed, or while another conversion
// thread is about to make its own, the moments that used to leave a
// .NAME.RANDOM.tmp behind.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

// greyport-cli with one of the tests' hooks asked for by its variable.
pid_t startWithHook(const char* hook, const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv(hook, "1", 1);
        const int none = open("/dev/null", O_RDWR);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(none, fd);
        std::vector<char*> argv{const_cast<char*>(GREYPORT_CLI)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(GREYPORT_CLI, argv.data());
        _exit(127);
    }
    return pid;
}

std::vector<std::string> temporariesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
    return names;
}

class InterruptTest : public ::testing::TestWithParam<int> {};

TEST_P(InterruptTest, RemovesTheTemporaryFilesAndEndsAsTheSignalAsks) {
    const int signal = GetParam();
    const TempFolder temp("greyport-interrupt");
    const std::string first = (temp.path() / "first.bmp").string(), second = (temp.path() / "second.bmp").string();
    test::WriteGradientBmp(first, 30, 20);
    test::WriteGradientBmp(second, 20, 30);
    // An add-in of the other picture stands where the first one's goes: an
    // output replaces only an add-in.
    ASSERT_EQ(RunCli({"convert", second, "-o", (temp.path() / "first.adn").string()}).status, 0);
    const test::Bytes old = test::ReadFile((temp.path() / "first.adn").string());

    const pid_t cli = startWithHook("GREYPORT_STOP_BEFORE_RENAME", {"convert", "-j", "2", first, second});
    int status = 0;
    ASSERT_EQ(waitpid(cli, &status, WUNTRACED), cli);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the tool ended before its first rename";
    EXPECT_FALSE(temporariesIn(temp.path()).empty()) << "stopped without a temporary file";
    kill(cli, signal);
    // Another save reaching its rename stops the tool again; each time it
    // goes on, the signal is the first thing it meets.
    do {
        kill(cli, SIGCONT);
        ASSERT_EQ(waitpid(cli, &status, WUNTRACED), cli);
    } while (WIFSTOPPED(status));

    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(temporariesIn(temp.path()), std::vector<std::string>{});
    // The save that was stopped may have made its rename before the signal
    // reached the thread it was sent to: then its add-in is complete.
    const test::Bytes saved = test::ReadFile((temp.path() / "first.adn").string());
    if (saved != old) {
        const std::string whole = (temp.path() / "whole.adn").string();
        ASSERT_EQ(RunCli({"convert", first, "-o", whole}).status, 0);
        EXPECT_EQ(saved, test::ReadFile(whole)) << "first.adn is neither the old file nor the whole new one";
    }
}

// One conversion thread holds its complete temporary file; the other stops
// the tool just before it makes its own, and goes on only once the removal
// has begun. No file may be made after that, so neither output changes and
// nothing is left beside them.
TEST_P(InterruptTest, MakesNoTemporaryFileOnceTheRemovalHasStarted) {
    const int signal = GetParam();
    const TempFolder temp("greyport-interrupt");
    const std::string first = (temp.path() / "first.bmp").string(), second = (temp.path() / "second.bmp").string();
    test::WriteGradientBmp(first, 30, 20);
    test::WriteGradientBmp(second, 20, 30);

    const pid_t cli = startWithHook("GREYPORT_HOLD_TEMPORARIES", {"convert", "-j", "2", first, second});
    int status = 0;
    ASSERT_EQ(waitpid(cli, &status, WUNTRACED), cli);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the tool ended without making a second temporary file";
    EXPECT_EQ(temporariesIn(temp.path()).size(), 1u);
    kill(cli, signal);
    kill(cli, SIGCONT);
    ASSERT_EQ(waitpid(cli, &status, 0), cli);

    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_EQ(temporariesIn(temp.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(temp.path() / "first.adn"));
    EXPECT_FALSE(fs::exists(temp.path() / "second.adn"));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& row) { return std::string(sigabbrev_np(row.param)); });

}  // namespace
}  // namespace greyport
