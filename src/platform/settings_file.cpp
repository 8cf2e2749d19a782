#include "platform/settings_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/io_error.h"
#include "platform/paths.h"
#include "platform/replace_file.h"

namespace greyport {

namespace {

// Whether a file is at path: false where nothing is; throws where what is
// there must not be read or written as the settings.
bool settingsFileThere(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return false;
        ThrowHostError(errno);
    }
    // What a link leads to decides, as a save through it would write there.
    if (S_ISLNK(info.st_mode) && stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return false;
        ThrowHostError(errno);
    }
    if (S_ISDIR(info.st_mode)) ThrowHostError(EISDIR);
    if (!S_ISREG(info.st_mode)) throw NotRegularFile(path);
    return true;
}

}  // namespace

std::optional<FileContents> ReadSettingsFile(const std::string& path) {
    if (!settingsFileThere(path)) return std::nullopt;
    return ReadFileContents(path);
}

void WriteSettingsFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (!settingsFileThere(path)) MakeFoldersFor(path);
    ReplaceFile(path, bytes);
}

}  // namespace greyport
