#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads a WebP file, still or animated (the headers now, the first frame
// when drawn); throws Error("WebP error: <the library's status>").
std::unique_ptr<PictureDecoder> LoadWebp(InputBytes bytes);

}  // namespace greyport
