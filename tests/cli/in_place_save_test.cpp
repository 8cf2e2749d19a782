// An add-in saved over in a folder that takes no new file from the user, so
// that it can only be written in place, with the process's file size limit
// below the add-in's size: what an ordinary user meets on a full disk or
// under `ulimit -f`.
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

// The user and group of the system's unprivileged "nobody".
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;

// Runs greyport-cli as the ordinary user with files limited to 2,048 bytes
// (`ulimit -f 4`); returns its status and standard error.
CliRun runAsOrdinaryUserWithSmallFiles(const std::vector<std::string>& args) {
    std::FILE* err = std::tmpfile();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fileno(err), STDERR_FILENO);
        const rlimit limit{2048, 2048};
        if (setgroups(0, nullptr) != 0 || setgid(kOrdinaryGroup) != 0 || setuid(kOrdinaryUser) != 0 ||
            setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(126);
        std::vector<char*> argv{const_cast<char*>(GREYPORT_CLI)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(GREYPORT_CLI, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::rewind(err);
    std::string said;
    for (int c; (c = std::fgetc(err)) != EOF;) said += static_cast<char>(c);
    std::fclose(err);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, said};
}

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

    const CliRun run = runAsOrdinaryUserWithSmallFiles({"convert", "-q", "--title", "New", picture});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, picture + ": Cannot write file " + addin + ": Disk full.\n");
    EXPECT_EQ(test::ReadFile(addin), old);
}

}  // namespace
}  // namespace greyport
