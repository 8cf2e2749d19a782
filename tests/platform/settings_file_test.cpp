// The window's settings file is read and written only where it is a regular
// file, a link to one, or missing; whatever else is there is never opened
// and stays as it was.
#include "platform/settings_file.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/io_error.h"
#include "temp_folder.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const Bytes kNew = {'z', 'o', 'o', 'm', '=', '2', '\n'};

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string textOf(const std::optional<FileContents>& contents) {
    if (!contents) return "(none)";
    return std::string(contents->bytes().begin(), contents->bytes().end());
}

// What a failure is, for the table: the kind and, for an IoError, its
// host error number.
std::string failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const NotRegularFile&) {
        return "not regular";
    } catch (const IoError& e) {
        return "IoError " + std::to_string(e.hostError());
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

struct Case {
    const char* name;
    // Makes what stands at the store's place (folder/greyport/greyport.ini)
    // in the folder; false where the system does not let this user make it.
    std::function<bool(const fs::path& folder)> make;
    std::string read;        // the text read, "(none)" for nothing there
    std::string readFailure;
    std::string writeFailure;
    // After the write: the file the text went to, or what must still stand.
    std::function<void(const fs::path& folder)> check;
};

fs::path storeIn(const fs::path& folder) { return folder / "greyport" / "greyport.ini"; }

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool storeFolder(const fs::path& folder) { return fs::create_directory(folder / "greyport"); }

TEST(SettingsFile, IsUsedOnlyWhereItIsARegularFileOrMissing) {
    const std::string kWritten(kNew.begin(), kNew.end());
    const std::vector<Case> cases{
        {"missing, with its folder", [](const fs::path&) { return true; }, "(none)", "", "",
         [&](const fs::path& f) { EXPECT_EQ(textOf(storeIn(f)), kWritten); }},
        {"a regular file",
         [](const fs::path& f) { return storeFolder(f) && (writeText(storeIn(f), "old"), true); }, "old", "", "",
         [&](const fs::path& f) { EXPECT_EQ(textOf(storeIn(f)), kWritten); }},
        {"a link to a regular file, written through",
         [](const fs::path& f) {
             writeText(f / "real.ini", "old");
             return storeFolder(f) && symlink("../real.ini", storeIn(f).c_str()) == 0;
         },
         "old", "", "",
         [&](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(storeIn(f)));
             EXPECT_EQ(textOf(f / "real.ini"), kWritten);
         }},
        {"a link that leads nowhere",
         [](const fs::path& f) { return storeFolder(f) && symlink("../made.ini", storeIn(f).c_str()) == 0; },
         "(none)", "", "",
         [&](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(storeIn(f)));
             EXPECT_EQ(textOf(f / "made.ini"), kWritten);
         }},
        {"a folder", [](const fs::path& f) { return storeFolder(f) && fs::create_directory(storeIn(f)); }, "",
         "IoError " + std::to_string(EISDIR), "IoError " + std::to_string(EISDIR),
         [](const fs::path& f) { EXPECT_TRUE(fs::is_directory(storeIn(f))); }},
        {"a FIFO, never waited on",
         [](const fs::path& f) { return storeFolder(f) && mkfifo(storeIn(f).c_str(), 0600) == 0; }, "",
         "not regular", "not regular",
         [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(storeIn(f)))); }},
        {"a link to a FIFO",
         [](const fs::path& f) {
             return mkfifo((f / "fifo").c_str(), 0600) == 0 && storeFolder(f) &&
                    symlink("../fifo", storeIn(f).c_str()) == 0;
         },
         "", "not regular", "not regular",
         [](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(storeIn(f)));
             EXPECT_TRUE(fs::is_fifo(f / "fifo"));
         }},
        // The numbers of the system's /dev/zero, on a node of the test's own.
        {"a link to a device node",
         [](const fs::path& f) {
             return mknod((f / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0 && storeFolder(f) &&
                    symlink("../zero", storeIn(f).c_str()) == 0;
         },
         "", "not regular", "not regular",
         [](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(storeIn(f)));
             EXPECT_TRUE(fs::is_character_file(f / "zero"));
         }},
        {"its folder a file", [](const fs::path& f) { return (writeText(f / "greyport", "a file"), true); }, "",
         "IoError " + std::to_string(ENOTDIR), "IoError " + std::to_string(ENOTDIR),
         [](const fs::path& f) { EXPECT_EQ(textOf(f / "greyport"), "a file"); }},
        {"its folder a link that leads nowhere",
         [](const fs::path& f) { return symlink("gone", (f / "greyport").c_str()) == 0; }, "(none)", "",
         "IoError " + std::to_string(ENOENT),
         [](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(f / "greyport"));
             EXPECT_FALSE(fs::exists(f / "gone"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder("settings-file");
        if (!c.make(folder.path())) {
            // Only root makes device nodes.
            EXPECT_EQ(errno, EPERM);
            continue;
        }
        const std::string path = storeIn(folder.path()).string();
        std::optional<FileContents> read;
        EXPECT_EQ(failureOf([&] { read = ReadSettingsFile(path); }), c.readFailure);
        if (c.readFailure.empty()) {
            EXPECT_EQ(textOf(read), c.read);
        }
        EXPECT_EQ(failureOf([&] { WriteSettingsFile(path, kNew); }), c.writeFailure);
        c.check(folder.path());
    }
}

}  // namespace
}  // namespace greyport
