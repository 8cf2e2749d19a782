#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/folder_walk.h"

namespace greyport {

// What a folder holds for a batch.
struct FolderPictures {
    // The files of known picture type, add-ins and pictures of earlier runs
    // left out, and the sub-folders that could not be read, in name order.
    std::vector<FolderFile> pictures;
    // The PNG pictures that Greyport wrote in earlier runs, left out.
    std::size_t earlierPictures = 0;
};

// The pictures in a folder; with recursive, those of its sub-folders too,
// each sub-folder in the place of its name. Links to folders are not
// followed, so a link back up cannot loop. Throws UnreadableFolder when the
// folder itself cannot be read.
FolderPictures PicturesIn(const std::string& folder, bool recursive);

}  // namespace greyport
