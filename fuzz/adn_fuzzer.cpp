// Any bytes as an add-in file opened as a picture (always 240 x 120, so
// always drawn).
#include "fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return greyport::FuzzImport("fuzz.adn", data, size, greyport::kMaxPicturePixels);
}
