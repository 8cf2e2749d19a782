#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads a PNG file (the chunks up to the pixel data now, the rows when
// drawn); throws Error("PNG error: <the decoder's message>").
std::unique_ptr<PictureDecoder> LoadPng(InputBytes bytes);

}  // namespace greyport
