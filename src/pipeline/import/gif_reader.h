#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads a GIF file (every image is decoded, the first is drawn); throws Error with the user's message.
std::unique_ptr<PictureDecoder> LoadGif(InputBytes bytes);

}  // namespace greyport
