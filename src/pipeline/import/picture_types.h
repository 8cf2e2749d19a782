#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

using PictureLoader = std::unique_ptr<PictureDecoder> (*)(InputBytes);

struct PictureType {
    std::string_view extension;  // lower case, with its dot
    PictureLoader load;
};

// Every extension the import knows, with the reader of its files: the one
// list a file chooser or a desktop entry can be made from.
std::span<const PictureType> PictureTypes();

// The reader for a lower-cased extension; nullptr for one the import does not know.
PictureLoader LoaderFor(std::string_view extension);

}  // namespace greyport
