// Any bytes as a JPEG file, whole and reduced for an area layout; pictures
// above 2^22 pixels are only loaded.
#include "fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    greyport::FuzzImport("fuzz.jpg", data, size, std::int64_t{1} << 22);
    return greyport::FuzzReducedImport("fuzz.jpg", data, size, std::int64_t{1} << 22);
}
