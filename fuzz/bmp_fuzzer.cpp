// Any bytes as a BMP file, drawn at every size the import accepts.
#include "fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return greyport::FuzzImport("fuzz.bmp", data, size, greyport::kMaxPicturePixels);
}
