#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "platform/error.h"

namespace greyport {

// A file met on a walk through a folder.
struct FolderFile {
    std::string path;       // the walked folder's path, the sub-folder and the name, joined
    std::string subFolder;  // the folders between the walked one and the file; empty directly in it
    std::string name;
    // Set when this is a sub-folder that could not be read: the system's
    // reason. The walk goes on past it.
    std::error_code unreadable;
};

// A folder the walk could not read: its path, and the system's reason as
// its code and its message.
class UnreadableFolder : public Error {
public:
    UnreadableFolder(std::string folder, std::error_code reason);
    const std::string& folder() const { return folder_; }
    std::error_code code() const { return code_; }

private:
    std::string folder_;
    std::error_code code_;
};

// Everything in a folder that is not a folder, in the byte order of the
// names; with recursive, what its sub-folders hold too, each sub-folder's
// files in the place of its name. Links to folders are not followed, so a
// link back up cannot loop; any other link is met like a file, also one that
// leads nowhere or loops. A sub-folder that cannot be read (no permission,
// a path longer than the system takes) is met as one entry with its reason;
// the walked folder itself unreadable throws UnreadableFolder.
std::vector<FolderFile> FilesIn(const std::string& folder, bool recursive);

}  // namespace greyport
