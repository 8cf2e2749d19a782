#pragma once

// The opening of one file as the fuzz targets run it: the conversion object
// reads the bytes as a file of the given name, as a drop of it would.
// Refusing a file with the user's message is a correct end; a crash, a
// sanitizer report, a hang or runaway memory is a finding.
#include <cstddef>
#include <cstdint>

#include "conversion/conversion.h"

namespace greyport {

// Pictures above maxDrawnPixels are loaded and checked but refused before
// drawing: drawing a legitimately huge picture takes seconds under the
// sanitizers and shows the fuzzer no new paths.
inline int FuzzImport(const char* name, const std::uint8_t* data, std::size_t size, std::int64_t maxDrawnPixels) {
    Conversion conversion(maxDrawnPixels);
    conversion.Open(name, FileBytes(data, data + size));
    return 0;
}

// The same opened for an area layout of the whole screen, which a reader
// that can decodes reduced, then laid out.
inline int FuzzReducedImport(const char* name, const std::uint8_t* data, std::size_t size,
                             std::int64_t maxDrawnPixels) {
    const RenderSettings render{.stretch = StretchMode::Full,
                                .tone = {},
                                .sampling = {.resample = Resample::Area, .linearLight = false},
                                .crop = std::nullopt};
    Conversion conversion(maxDrawnPixels);
    const OpenOutcome opened =
        conversion.Open(name, FileBytes(data, data + size), {}, AreaLayoutFor(render, {}));
    if (opened.kind == OpenOutcome::Kind::Opened) conversion.LayOut(render);
    return 0;
}

}  // namespace greyport
