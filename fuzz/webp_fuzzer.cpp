// Any bytes as a WebP file; pictures above 2^22 pixels are only loaded.
#include "fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return greyport::FuzzImport("fuzz.webp", data, size, std::int64_t{1} << 22);
}
