#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads a Windows or OS/2 bitmap file; throws Error with the user's message.
std::unique_ptr<PictureDecoder> LoadBmp(InputBytes bytes);

}  // namespace greyport
