#include "pipeline/tone.h"

#include <algorithm>

#include "pipeline/modes.h"
#include "vocabulary/grey_images.h"

namespace greyport {

std::uint8_t MappedGrey(int p, int brightness, int contrast) {
    const std::int32_t u = ((p - brightness) * (256 - contrast)) / 128;  // truncates toward zero
    return static_cast<std::uint8_t>(std::clamp(u + 128, 0, 255));
}

std::array<std::uint8_t, 256> ToneTable(int brightness, int contrast) {
    std::array<std::uint8_t, 256> table{};
    for (int p = 0; p < 256; ++p) table[static_cast<std::size_t>(p)] = MappedGrey(p, brightness, contrast);
    return table;
}

void RenderScreen(const Bitmap& layoutbitmap, Bitmap& screen, const ToneSettings& settings, DitherGenerator& generator) {
    const std::array<std::uint8_t, 256> tone = ToneTable(settings.brightness, settings.contrast);
    const LevelGreys greys = GreysOfLevels(settings.greys);
    // Set before the dither writes the levels, as a new palette keeps the
    // colours of the pixels it finds.
    screen.setPalette(ScreenPalette(greys));
    RowOf(settings.dither).dither({layoutbitmap, screen, tone, settings.serpentine, generator, greys});
}

}  // namespace greyport
