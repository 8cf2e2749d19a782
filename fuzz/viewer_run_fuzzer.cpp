// Any bytes as an add-in's program image, run on the emulated organiser and
// checked as `inspect --run` does. A program is outside input that may do
// anything: write all of memory, loop, halt with interrupts off. A short
// budget keeps the fuzzer's pace; what the budget cuts short is judged the
// same way.
#include <cstddef>
#include <cstdint>
#include <span>

#include "addin/viewer_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    greyport::RunViewer(std::span<const std::uint8_t>(data, size), 20'000);
    return 0;
}
