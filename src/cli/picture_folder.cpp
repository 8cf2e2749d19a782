#include "cli/picture_folder.h"

#include <vector>

#include "conversion/output_files.h"
#include "conversion/picture_files.h"

namespace greyport {

namespace {

// Add-ins open as pictures too, but in a folder they are what an earlier run
// wrote: taking them again would have each picture's add-in clash with the
// picture's own. The same goes for the previews and icons an earlier run
// wrote, known by their mark.
bool isPicture(const FolderFile& file) { return IsPictureFile(file.name) && !IsAddinFile(file.name); }

}  // namespace

FolderPictures PicturesIn(const std::string& folder, bool recursive) {
    FolderPictures found;
    for (FolderFile& file : FilesIn(folder, recursive)) {
        if (file.unreadable) {
            found.pictures.push_back(std::move(file));
        } else if (isPicture(file)) {
            if (IsPngFile(file.name) && HoldsGreyportPng(file.path))
                ++found.earlierPictures;
            else
                found.pictures.push_back(std::move(file));
        }
    }
    return found;
}

}  // namespace greyport
