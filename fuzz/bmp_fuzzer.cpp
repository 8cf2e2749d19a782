// Any bytes as a BMP file, drawn at every size the import accepts.
#include "fuzz_import.h"
#include "pipeline/import/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return greyport::FuzzImport(greyport::LoadBmp, data, size, greyport::kMaxPicturePixels);
}
