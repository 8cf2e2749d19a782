#pragma once

#include <string>
#include <vector>

#include "platform/folder_walk.h"

namespace greyport {

// The files of known picture type in a folder, add-ins left out, in name
// order; with recursive, those of its sub-folders too, each sub-folder in the
// place of its name. Links to folders are not followed, so a link back up
// cannot loop. Throws UnreadableFolder when a folder cannot be read.
std::vector<FolderFile> PicturesIn(const std::string& folder, bool recursive);

}  // namespace greyport
