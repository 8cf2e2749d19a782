#include "platform/replace_file.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/io_error.h"
#include "temp_folder.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr int kSaved = 0;
// A save that takes longer than this is taken for one that waits forever.
constexpr unsigned kSaveSeconds = 10;

Bytes addinBytes() {
    Bytes bytes(7972);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
    return bytes;
}

const Bytes kOldBytes = {'o', 'l', 'd', ' ', 'a', 'd', 'd', '-', 'i', 'n'};

Bytes readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const Bytes& bytes, mode_t mode) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(chmod(path.c_str(), mode), 0);
}

// What path leads to, links followed.
struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info;
}

mode_t modeOf(const fs::path& path) { return statOf(path).st_mode & 07777; }

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Root passes every permission check, so the cases about an ordinary user's
// rights save as nobody when the tests run as root.
void becomeOrdinaryUser() {
    if (geteuid() != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0) _exit(253);
}

uid_t ordinaryUser() { return geteuid() == 0 ? kNobody : geteuid(); }

void limitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The IoError code of a save run in a child process after prepare has set
// it up; kSaved when it succeeded.
int saveInChild(const std::function<void()>& prepare, const std::string& path) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(kSaveSeconds);
        prepare();
        try {
            ReplaceFile(path, addinBytes());
            _exit(kSaved);
        } catch (const IoError& e) {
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

// Everything a case sets up and checks afterwards.
struct Scene {
    fs::path folder;
    std::string path;      // where the save goes
    struct stat before {}; // what path led to before the save, if anything
    int reader = -1;       // the test's end of a FIFO
};

struct DestinationCase {
    const char* name;
    // Why the case cannot run here, or nullptr.
    std::function<const char*()> unavailable;
    // Makes the destination in scene.folder and returns the path to save to.
    std::function<std::string(Scene&)> make;
    std::function<void()> prepareSaver;
    int code;
    std::function<void(const Scene&)> check;
};

void PrintTo(const DestinationCase& c, std::ostream* os) { *os << c.name; }

const char* always() { return nullptr; }

const char* unlessRoot() {
    return geteuid() == 0 ? nullptr : "needs root, to make files of another user";
}

const char* unlessLinksProtected() {
    if (const char* reason = unlessRoot()) return reason;
    std::ifstream setting("/proc/sys/fs/protected_symlinks");
    int value = 0;
    setting >> value;
    return value == 1 ? nullptr : "the system does not protect links in sticky folders (fs.protected_symlinks is not 1)";
}

void stayAsIs() {}

// Checks of the outcome, shared by the cases.
void newBytesAt(const fs::path& path) { EXPECT_EQ(readFile(path), addinBytes()) << path; }
void oldBytesAt(const fs::path& path) { EXPECT_EQ(readFile(path), kOldBytes) << path; }
void replaced(const Scene& s) { EXPECT_NE(statOf(s.path).st_ino, s.before.st_ino) << "written in place"; }
void writtenInPlace(const Scene& s) { EXPECT_EQ(statOf(s.path).st_ino, s.before.st_ino) << "replaced"; }

std::string oldFile(Scene& s, mode_t mode) {
    const fs::path path = s.folder / "picture.adn";
    writeFile(path, kOldBytes, mode);
    return path.string();
}

// A path of 4,095 bytes, the longest the system accepts, through folders of
// the longest names to a short file name, so that a temporary name beside it
// is longer than the file's own.
std::string longestPath(const fs::path& folder) {
    constexpr std::size_t kLongestPath = PATH_MAX - 1;
    constexpr std::size_t kComponent = 1 + NAME_MAX;  // a slash and a name
    const std::string name = "/picture.adn";
    std::string path = folder.string();
    std::size_t left = kLongestPath - path.size() - name.size();
    while (left > 0) {
        // Never leave a single byte, which cannot hold a slash and a name.
        const std::size_t component = left > kComponent && left - kComponent < 2 ? left - 2 : std::min(left, kComponent);
        // Appended a piece at a time: GCC 12 at -O3 warns falsely (-Wrestrict)
        // of "/" joined to a std::string in one expression.
        path += '/';
        path.append(component - 1, 'd');
        fs::create_directory(path);
        left -= component;
    }
    path += name;
    EXPECT_EQ(path.size(), kLongestPath);
    return path;
}

const DestinationCase kDestinations[] = {
    {"MissingFile", always, [](Scene& s) { return (s.folder / "picture.adn").string(); }, stayAsIs, kSaved,
     [](const Scene& s) {
         newBytesAt(s.path);
         EXPECT_EQ(modeOf(s.path), newFileMode());
     }},
    {"LongerRegularFileKeepsItsMode",
     always,
     [](Scene& s) {
         const fs::path path = s.folder / "picture.adn";
         writeFile(path, Bytes(20000, 0xAA), 0640);
         return path.string();
     },
     stayAsIs, kSaved,
     [](const Scene& s) {
         newBytesAt(s.path);
         replaced(s);
         EXPECT_EQ(modeOf(s.path), 0640u);
     }},
    {"SetuidAndSetgidBitsAreNotHandedOn", always, [](Scene& s) { return oldFile(s, 06755); }, stayAsIs, kSaved,
     [](const Scene& s) {
         newBytesAt(s.path);
         EXPECT_EQ(modeOf(s.path), 0755u);
     }},
    {"CharacterDeviceStaysADevice",
     always,
     [](Scene& s) {
         // A null device of the test's own where the system allows making
         // one, so that a fault cannot cost the machine its /dev/null.
         const fs::path node = s.folder / "null";
         if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 && access(node.c_str(), W_OK) == 0)
             return node.string();
         return std::string("/dev/null");
     },
     stayAsIs, kSaved,
     [](const Scene& s) {
         EXPECT_TRUE(S_ISCHR(statOf(s.path).st_mode));
         EXPECT_EQ(statOf(s.path).st_rdev, makedev(1, 3));
     }},
    {"FifoWithAReaderGetsTheBytes",
     always,
     [](Scene& s) {
         const fs::path fifo = s.folder / "picture.adn";
         EXPECT_EQ(mkfifo(fifo.c_str(), 0666), 0);
         // Opened before the save; the add-in fits in the FIFO's buffer.
         s.reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
         return fifo.string();
     },
     stayAsIs, kSaved,
     [](const Scene& s) {
         EXPECT_TRUE(S_ISFIFO(statOf(s.path).st_mode));
         Bytes received(2 * addinBytes().size());
         const ssize_t count = read(s.reader, received.data(), received.size());
         received.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
         EXPECT_EQ(received, addinBytes());
     }},
    {"FifoWithoutAReaderFailsAtOnce",
     always,
     [](Scene& s) {
         const fs::path fifo = s.folder / "picture.adn";
         EXPECT_EQ(mkfifo(fifo.c_str(), 0666), 0);
         return fifo.string();
     },
     stayAsIs, IoError::kNoReader, [](const Scene& s) { EXPECT_TRUE(S_ISFIFO(statOf(s.path).st_mode)); }},
    {"LinkIntoAnotherFolderStaysALink",
     always,
     [](Scene& s) {
         fs::create_directory(s.folder / "store");
         fs::create_directory(s.folder / "links");
         writeFile(s.folder / "store" / "real.adn", kOldBytes, 0640);
         // Relative to the link's folder, not to the process's.
         fs::create_symlink("../store/real.adn", s.folder / "links" / "picture.adn");
         return (s.folder / "links" / "picture.adn").string();
     },
     stayAsIs, kSaved,
     [](const Scene& s) {
         EXPECT_EQ(fs::read_symlink(s.path), "../store/real.adn");
         newBytesAt(s.folder / "store" / "real.adn");
         replaced(s);
         EXPECT_EQ(modeOf(s.folder / "store" / "real.adn"), 0640u);
     }},
    {"DanglingLinkMakesItsFile",
     always,
     [](Scene& s) {
         fs::create_symlink("made.adn", s.folder / "picture.adn");
         return (s.folder / "picture.adn").string();
     },
     stayAsIs, kSaved,
     [](const Scene& s) {
         EXPECT_EQ(fs::read_symlink(s.path), "made.adn");
         newBytesAt(s.folder / "made.adn");
         EXPECT_EQ(modeOf(s.folder / "made.adn"), newFileMode());
     }},
    {"DanglingLinkWhenTheWriteFails",
     always,
     [](Scene& s) {
         fs::create_symlink("made.adn", s.folder / "picture.adn");
         return (s.folder / "picture.adn").string();
     },
     [] { limitFileSize(4096); }, IoError::kDiskFull,
     [](const Scene& s) {
         EXPECT_TRUE(fs::is_symlink(s.path));
         EXPECT_FALSE(fs::exists(s.folder / "made.adn"));
     }},
    {"DanglingLinkIntoAMissingFolder",
     always,
     [](Scene& s) {
         fs::create_symlink("absent/made.adn", s.folder / "picture.adn");
         return (s.folder / "picture.adn").string();
     },
     stayAsIs, IoError::kInvalidFilename,
     [](const Scene& s) {
         EXPECT_EQ(fs::read_symlink(s.path), "absent/made.adn");
         EXPECT_FALSE(fs::exists(s.folder / "absent"));
     }},
    {"LongestPathTheSystemAccepts", always, [](Scene& s) { return longestPath(s.folder); }, stayAsIs, kSaved,
     [](const Scene& s) { newBytesAt(s.path); }},
    {"EmptyPath", always, [](Scene&) { return std::string(); }, stayAsIs, IoError::kInvalidFilename,
     [](const Scene&) {}},
    {"MissingFolder", always, [](Scene& s) { return (s.folder / "missing" / "picture.adn").string(); }, stayAsIs,
     IoError::kInvalidFilename, [](const Scene& s) { EXPECT_FALSE(fs::exists(s.folder / "missing")); }},
    {"Folder",
     always,
     [](Scene& s) {
         fs::create_directory(s.folder / "sub");
         return (s.folder / "sub").string();
     },
     stayAsIs, IoError::kAccessDenied, [](const Scene& s) { EXPECT_TRUE(fs::is_empty(s.path)); }},
    // The folder would allow the rename; the file's own bits must still refuse it.
    {"ReadOnlyFile", always, [](Scene& s) { return oldFile(s, 0004); }, becomeOrdinaryUser, IoError::kAccessDenied,
     [](const Scene& s) { oldBytesAt(s.path); }},
    // No temporary file can be made there, so the add-in is written in place.
    {"OwnWritableFileInAReadOnlyFolder",
     always,
     [](Scene& s) {
         const std::string path = oldFile(s, 0644);
         EXPECT_EQ(chown(path.c_str(), ordinaryUser(), static_cast<gid_t>(-1)), 0);
         fs::permissions(s.folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
         return path;
     },
     becomeOrdinaryUser, kSaved,
     [](const Scene& s) {
         newBytesAt(s.path);
         writtenInPlace(s);
     }},
    {"NewFileInAReadOnlyFolder",
     always,
     [](Scene& s) {
         fs::permissions(s.folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
         return (s.folder / "picture.adn").string();
     },
     becomeOrdinaryUser, IoError::kAccessDenied, [](const Scene& s) { EXPECT_FALSE(fs::exists(s.path)); }},
    // The write stops part-way; without the signal ignored it would end the process.
    {"FileSizeLimit", always, [](Scene& s) { return oldFile(s, 0644); }, [] { limitFileSize(4096); },
     IoError::kDiskFull, [](const Scene& s) { oldBytesAt(s.path); }},
    {"RootKeepsTheOwnerOfAnotherUsersFile",
     unlessRoot,
     [](Scene& s) {
         const std::string path = oldFile(s, 0640);
         EXPECT_EQ(chown(path.c_str(), kNobody, kNoGroup), 0);
         return path;
     },
     stayAsIs, kSaved,
     [](const Scene& s) {
         newBytesAt(s.path);
         replaced(s);
         EXPECT_EQ(statOf(s.path).st_uid, kNobody);
         EXPECT_EQ(statOf(s.path).st_gid, kNoGroup);
         EXPECT_EQ(modeOf(s.path), 0640u);
     }},
    // An ordinary user cannot give a replacement away, so writes in place.
    {"OrdinaryUserKeepsTheOwnerOfAnotherUsersWritableFile", unlessRoot, [](Scene& s) { return oldFile(s, 0666); },
     becomeOrdinaryUser, kSaved,
     [](const Scene& s) {
         newBytesAt(s.path);
         writtenInPlace(s);
         EXPECT_EQ(statOf(s.path).st_uid, 0u);
     }},
    // The system refuses to follow a link planted by another user in a
    // sticky folder open to all; the save must not get round that.
    {"LinkOfAnotherUserInAStickyFolder",
     unlessLinksProtected,
     [](Scene& s) {
         writeFile(s.folder / "victim.adn", kOldBytes, 0666);
         fs::create_directory(s.folder / "shared");
         EXPECT_EQ(chmod((s.folder / "shared").c_str(), 01777), 0);
         const fs::path link = s.folder / "shared" / "picture.adn";
         fs::create_symlink(s.folder / "victim.adn", link);
         EXPECT_EQ(lchown(link.c_str(), kNobody, kNoGroup), 0);
         return link.string();
     },
     stayAsIs, IoError::kAccessDenied,
     [](const Scene& s) {
         EXPECT_TRUE(fs::is_symlink(s.path));
         oldBytesAt(s.folder / "victim.adn");
     }},
};

class DestinationTest : public ::testing::TestWithParam<DestinationCase> {
protected:
    // Names of temporary files left anywhere in the test's folder.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(temp.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(".") && name.ends_with(".tmp")) names.push_back(name);
        }
        return names;
    }

    TempFolder temp{"greyport-save"};
};

TEST_P(DestinationTest, SavesOrLeavesTheDestinationAsItWas) {
    const DestinationCase& c = GetParam();
    if (const char* reason = c.unavailable()) GTEST_SKIP() << reason;
    // Open to the ordinary user, so that only the case's own obstacle stands in its way.
    fs::permissions(temp.path(), fs::perms::all);
    Scene scene;
    scene.folder = temp.path();
    scene.path = c.make(scene);
    stat(scene.path.c_str(), &scene.before);

    EXPECT_EQ(saveInChild(c.prepareSaver, scene.path), c.code);

    fs::permissions(temp.path(), fs::perms::all);
    c.check(scene);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    if (scene.reader >= 0) close(scene.reader);
}

INSTANTIATE_TEST_SUITE_P(Destinations, DestinationTest, ::testing::ValuesIn(kDestinations),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace greyport
