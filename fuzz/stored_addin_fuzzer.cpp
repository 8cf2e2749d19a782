// Any bytes as an add-in file read back as `inspect` and `export` read it:
// its parts found, its texts, screen and icon read and both pictures
// encoded. Refusing a file with the user's message is a correct end.
#include <cstddef>
#include <cstdint>
#include <span>

#include "conversion/stored_addin.h"
#include "platform/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const greyport::StoredAddin addin(std::span<const std::uint8_t>(data, size));
        addin.PreviewPng(2);
        addin.IconPng();
    } catch (const greyport::Error&) {
    }
    return 0;
}
