#pragma once

#include <filesystem>
#include <vector>

namespace greyport {

// The files of known picture type in a folder, add-ins left out, as paths relative to it, in
// name order; with recursive, those of its sub-folders too, each sub-folder
// in the place of its name. Links to folders are not followed, so a link
// back up cannot loop. Throws std::filesystem::filesystem_error when a
// folder cannot be read.
std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder, bool recursive);

}  // namespace greyport
