/*
 * Checks SaveAddin by what it leaves on disk: the file's bytes, its permission bits and the names
 * in its folder. The parameterised failures run in a forked child, so that dropped privileges and
 * a lowered file size limit do not stick to the test process. The child hands the error code back
 * as its exit status, and the parent then looks for the old bytes and for stray files.
 */
#include "addin/save_addin.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>

#include "platform/io_error.h"
#include "temp_folder.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr uid_t kNobody = 65534;

Bytes addinBytes() {
    // As long as an add-in with empty texts. The values run through all 256 bytes before they
    // repeat, so a lost or shifted stretch shows up in the comparison.
    Bytes bytes(7972);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
    return bytes;
}

const Bytes kOldBytes = {'o', 'l', 'd', ' ', 'a', 'd', 'd', '-', 'i', 'n'};

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const Bytes& bytes, fs::perms perms) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    // Set after the writing, so that even bits that forbid writing can be asked for.
    fs::permissions(path, perms);
}

mode_t modeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0);
    // Drops the file type and keeps the permission bits.
    return info.st_mode & 07777;
}

// The IoError code of a save run in a child process after prepare has set
// the child up; 0 when it succeeded.
int saveInChild(const std::function<void()>& prepare, const std::string& path) {
    // The child must leave through _exit on every path; returning would run the rest of the tests
    // a second time and could flush output buffered by the parent.
    const pid_t pid = fork();
    if (pid == 0) {
        prepare();
        try {
            SaveAddin(path, addinBytes());
            _exit(0);
        } catch (const IoError& e) {
            // An exit status holds eight bits, enough for the codes expected here: 3, 5 and 101.
            // 254 marks another exception and 253 a failed change of user.
            _exit(e.code() & 0xFF);
        } catch (...) {
            _exit(254);
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the save died of signal " << WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Root ignores permission bits, so the permission cases run as nobody.
void becomeUnprivileged() {
    if (geteuid() != 0) return;
    // The user goes last: once setuid has given up root, the groups can no longer be changed.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(253);
}

void limitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

class SaveAddinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Open to the unprivileged child, so that only the case's own
        // obstacle stands in its way.
        fs::permissions(folder, fs::perms::all);
    }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    // Must stay ahead of the two members below, which are initialised from it in the order of
    // declaration.
    TempFolder temp{"greyport-save"};
    const fs::path& folder = temp.path();
    const fs::path destination = folder / "picture.adn";
};

TEST_F(SaveAddinTest, CreatesANewFileWithTheUsualPermissions) {
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    SaveAddin(destination.string(), addinBytes());
    EXPECT_EQ(readFile(destination), addinBytes());
    // A mask of 022, for example, gives 0644.
    EXPECT_EQ(modeOf(destination), 0666 & ~mask);
    EXPECT_EQ(entries(), std::set<std::string>{"picture.adn"});
}

TEST_F(SaveAddinTest, ReplacesALongerFileAndKeepsItsPermissions) {
    // Longer than the 7972 new bytes, so an old tail left behind would show.
    writeFile(destination, Bytes(20000, 0xAA), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveAddin(destination.string(), addinBytes());
    EXPECT_EQ(readFile(destination), addinBytes());
    EXPECT_EQ(modeOf(destination), 0640u);
    EXPECT_EQ(entries(), std::set<std::string>{"picture.adn"});
}

TEST_F(SaveAddinTest, WritesThroughALinkAndKeepsTheLink) {
    const fs::path target = folder / "real.adn";
    writeFile(target, kOldBytes, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(target, destination);
    SaveAddin(destination.string(), addinBytes());
    // A save that renamed its new file over the link itself would leave a regular file here.
    EXPECT_TRUE(fs::is_symlink(destination));
    EXPECT_EQ(readFile(target), addinBytes());
}

TEST_F(SaveAddinTest, RefusesPathsThatNameNoFile) {
    struct Case {
        std::string path;
        int code;
    };
    fs::create_directory(folder / "sub");
    const Case cases[] = {
        {"", 3},
        {(folder / "missing" / "picture.adn").string(), 3},
        {(folder / "sub").string(), 5},
    };
    for (const Case& c : cases) {
        try {
            SaveAddin(c.path, addinBytes());
            ADD_FAILURE() << "saved to '" << c.path << "'";
        } catch (const IoError& e) {
            EXPECT_EQ(e.code(), c.code) << c.path;
        }
    }
    // The refused save must not have created the missing folder on the way.
    EXPECT_FALSE(fs::exists(folder / "missing"));
    EXPECT_EQ(entries(), std::set<std::string>{"sub"});
}

struct FailureCase {
    const char* name;
    std::function<void(const fs::path& folder)> obstruct;  // in the parent, on the test's folder
    // Runs in the child, just before the save.
    std::function<void()> prepareChild;
    int code;
};

// GoogleTest prints a parameter through this; the functions in the struct have no readable form.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SaveFailureTest : public SaveAddinTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailureTest, LeavesTheOldFileByteForByteAndNoTemporaryFile) {
    const FailureCase& c = GetParam();
    // The bits for others matter when the tests run as root: the child is then nobody, not the
    // owner, and needs them to reach the file.
    writeFile(destination, kOldBytes, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
                                          fs::perms::others_write);
    c.obstruct(folder);

    EXPECT_EQ(saveInChild(c.prepareChild, destination.string()), c.code);

    // Gives back the write permission a case may have taken, which deleting the folder's entries
    // needs when the tests do not run as root.
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(readFile(destination), kOldBytes);
    EXPECT_EQ(entries(), std::set<std::string>{"picture.adn"});
}

// The size limit of 4096 lies below the 7972 bytes to be written, so that case fails in the middle
// of the data and not at the opening.
INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailureTest,
    ::testing::Values(
        // The folder would allow the rename; the file's own bits must still refuse it.
        FailureCase{"ReadOnlyFile",
                    [](const fs::path& folder) { fs::permissions(folder / "picture.adn", fs::perms::others_read); },
                    becomeUnprivileged, 5},
        FailureCase{"ReadOnlyFolder",
                    [](const fs::path& folder) {
                        // Reading and entering stay allowed, so the old file can be reached, but
                        // no new entry can be made beside it.
                        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                                    fs::perms::others_exec);
                    },
                    becomeUnprivileged, 5},
        // The write stops part-way; without the signal ignored it would kill the process.
        FailureCase{"FileSizeLimit", [](const fs::path&) {}, [] { limitFileSize(4096); }, 101}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace greyport
