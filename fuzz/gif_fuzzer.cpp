// Any bytes as a GIF file. Drawing is the same at any size, so screens above
// 2^20 pixels are only loaded, which keeps the fuzzer's pace.
#include "fuzz_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return greyport::FuzzImport("fuzz.gif", data, size, std::int64_t{1} << 20);
}
