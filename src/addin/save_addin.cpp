#include "addin/save_addin.h"

#include <optional>

#include "platform/file_output.h"
#include "platform/io_error.h"

namespace greyport {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void SaveAddin(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // An empty destination names no file; writing to standard output instead
    // would only surprise.
    if (path.empty()) throw IoError(3);
    const std::string target = LinkTarget(path);
    const std::optional<ExistingFile> existing = Inspect(target);
    if (existing) {
        if (existing->isFolder) throw IoError(5);
        // A file the user may not change must stay refused, even though the
        // rename below would need only the folder's permission.
        CheckWritable(target);
    }

    const std::string folder = folderOf(target);
    OutputFile file = OutputFile::CreateUnique(folder + "/.greyport-save");
    try {
        file.Write(bytes);
        if (existing) file.Adopt(*existing);
        file.Flush();
        file.Close();
        RenameOver(file.path(), target);
    } catch (...) {
        RemoveQuietly(file.path());
        throw;
    }
    FlushFolder(folder);
}

}  // namespace greyport
