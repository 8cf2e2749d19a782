#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads a JPEG file (the header now, the pixels when drawn); throws Error with the user's message.
std::unique_ptr<PictureDecoder> LoadJpeg(InputBytes bytes);

}  // namespace greyport
