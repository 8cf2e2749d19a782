// Any bytes as a picture read from standard input: its type told by its
// first bytes, then opened as a file of that type would be. Pictures above
// 2^20 pixels are loaded but not drawn, which keeps the fuzzer's pace.
#include <string>

#include "fuzz_import.h"
#include "pipeline/import/picture_signature.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view extension = greyport::ExtensionBySignature({data, size});
    if (extension.empty()) return 0;
    const std::string name = "stdin" + std::string(extension);
    return greyport::FuzzImport(name.c_str(), data, size, std::int64_t{1} << 20);
}
