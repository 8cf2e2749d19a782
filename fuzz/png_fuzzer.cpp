// Any bytes as a PNG file; pictures above 2^22 pixels are only loaded. The
// same bytes are looked at for the mark of a PNG that Greyport wrote, as a
// batch looks at every PNG in its folders.
#include "fuzz_import.h"
#include "raster/png_mark.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] const bool marked = greyport::CarriesGreyportMark({data, size});
    return greyport::FuzzImport("fuzz.png", data, size, std::int64_t{1} << 22);
}
