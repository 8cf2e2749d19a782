#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads an add-in file as a 240 x 120 picture of four greys, with its title
// and description as the file's own texts; throws Error("Not a picture
// add-in: <what is wrong>").
std::unique_ptr<PictureDecoder> LoadAddin(InputBytes bytes);

}  // namespace greyport
