/*
 * Answers questions about paths through the error-code forms of std::filesystem, so a failed
 * lookup becomes a plain result instead of an exception.
 */
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

namespace greyport {

namespace fs = std::filesystem;

bool IsFolder(const std::string& path) {
    std::error_code unknown;
    return fs::is_directory(path, unknown);
}

std::error_code ExamineFailure(const std::string& path) {
    std::error_code failure;
    static_cast<void>(fs::status(path, failure));
    return failure == std::errc::permission_denied ? failure : std::error_code();
}

bool IsRegularFile(const std::string& path) {
    std::error_code unknown;
    return fs::is_regular_file(path, unknown);
}

bool Exists(const std::string& path) {
    std::error_code unknown;
    // A failed look gives file_type::none, which exists() counts as absent.
    return fs::exists(fs::symlink_status(path, unknown));
}

void RemoveQuietly(const std::string& path) noexcept {
    std::error_code ignored;
    fs::remove(path, ignored);
}

std::string FileIdentity(const std::string& path) {
    std::error_code ignored;
    // Made absolute first: weakly_canonical can leave a relative path relative when no leading
    // part of it exists.
    const fs::path absolute = fs::absolute(path, ignored);
    const fs::path canonical = fs::weakly_canonical(absolute, ignored);
    // An empty canonical path means resolving failed; the fallback removes dots by text alone,
    // leaving links unresolved.
    return (canonical.empty() ? absolute.lexically_normal() : canonical).string();
}

std::string JoinPath(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

void MakeFoldersFor(const std::string& file) {
    std::error_code reportedByTheWrite;
    fs::create_directories(fs::path(file).parent_path(), reportedByTheWrite);
}

}  // namespace greyport
