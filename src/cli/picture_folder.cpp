#include "cli/picture_folder.h"

#include <vector>

#include "conversion/picture_files.h"

namespace greyport {

namespace {

// Add-ins open as pictures too, but in a folder they are what an earlier run
// wrote: taking them again would have each picture's add-in clash with the
// picture's own.
bool convertsInFolder(const FolderFile& file) { return IsPictureFile(file.name) && !IsAddinFile(file.name); }

}  // namespace

std::vector<FolderFile> PicturesIn(const std::string& folder, bool recursive) {
    std::vector<FolderFile> pictures = FilesIn(folder, recursive);
    std::erase_if(pictures, [](const FolderFile& file) { return !convertsInFolder(file); });
    return pictures;
}

}  // namespace greyport
