#include "pipeline/tone.h"

#include <algorithm>

#include "pipeline/modes.h"

namespace greyport {

std::array<std::uint8_t, 256> ToneTable(int brightness, int contrast) {
    std::array<std::uint8_t, 256> table{};
    const std::int32_t f = 256 - contrast;
    for (std::int32_t p = 0; p < 256; ++p) {
        const std::int32_t u = ((p - brightness) * f) / 128;  // truncates toward zero
        table[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(std::clamp(u + 128, 0, 255));
    }
    return table;
}

void RenderScreen(const Bitmap& layoutbitmap, Bitmap& screen, const ToneSettings& settings, DitherGenerator& generator) {
    const std::array<std::uint8_t, 256> tone = ToneTable(settings.brightness, settings.contrast);
    RowOf(settings.dither).dither({layoutbitmap, screen, tone, settings.serpentine, generator});
}

}  // namespace greyport
