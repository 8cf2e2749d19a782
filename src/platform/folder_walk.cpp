#include "platform/folder_walk.h"

#include <algorithm>
#include <filesystem>

namespace greyport {

namespace fs = std::filesystem;

namespace {

void collect(const fs::path& folder, const fs::path& subFolder, bool recursive, std::vector<FolderFile>& files);

// A sub-folder's files, or the sub-folder itself as one unreadable entry:
// what was found before it and what comes after it still count. A folder's
// listing is read whole before any of it is taken, so a failure adds nothing.
void collectSubFolder(const fs::path& folder, const fs::path& subFolder, std::vector<FolderFile>& files) {
    try {
        collect(folder, subFolder, true, files);
    } catch (const fs::filesystem_error& e) {
        files.push_back({(folder / subFolder).string(), subFolder.parent_path().string(),
                         subFolder.filename().string(), e.code()});
    }
}

void collect(const fs::path& folder, const fs::path& subFolder, bool recursive, std::vector<FolderFile>& files) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder / subFolder), fs::directory_iterator());
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().native() < b.path().filename().native();
    });
    for (const fs::directory_entry& entry : entries) {
        const fs::path name = entry.path().filename();
        // A link that cannot be followed (one that loops) is met like a
        // file: opening it fails for it alone.
        std::error_code unfollowable;
        if (entry.is_directory(unfollowable)) {
            if (recursive && !entry.is_symlink()) collectSubFolder(folder, subFolder / name, files);
        } else {
            files.push_back({(folder / (subFolder / name)).string(), subFolder.string(), name.string(), {}});
        }
    }
}

}  // namespace

UnreadableFolder::UnreadableFolder(std::string folder, std::error_code reason)
    : Error(reason.message()), folder_(std::move(folder)), code_(reason) {}

std::vector<FolderFile> FilesIn(const std::string& folder, bool recursive) {
    std::vector<FolderFile> files;
    try {
        collect(folder, {}, recursive, files);
    } catch (const fs::filesystem_error& e) {
        throw UnreadableFolder(e.path1().string(), e.code());
    }
    return files;
}

}  // namespace greyport
