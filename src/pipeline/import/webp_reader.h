#pragma once

#include <memory>

#include "pipeline/import/picture_decoder.h"

namespace greyport {

// Loads a WebP file, still or animated (the headers now, the first frame
// when drawn); throws Error("WebP error: <the library's status>"), "WebP
// image is not valid" for rows that fail after the headers, and "Picture too
// large: W x H pixels" for a lossless frame that would take more memory than
// a picture may.
std::unique_ptr<PictureDecoder> LoadWebp(InputBytes bytes);

}  // namespace greyport
