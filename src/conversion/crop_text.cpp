/*
 * Writes a crop as text and reads it back, so that what CropText gives for a valid crop ParseCrop
 * accepts. Whether the crop lies inside a picture is not checked here.
 */
#include "conversion/crop_text.h"

#include <array>
#include <charconv>

namespace greyport {

std::string CropText(const PixelRect& crop) {
    return std::to_string(crop.x) + "," + std::to_string(crop.y) + "," + std::to_string(crop.width) + "," +
           std::to_string(crop.height);
}

std::optional<PixelRect> ParseCrop(std::string_view text) {
    std::array<int, 4> numbers{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
        // from_chars takes a "-" but no "+" or space: a sign is refused below.
        if (at == end || *at == '-') return std::nullopt;
        // Stops at the first character that is no digit, where the next round expects a comma; a
        // number too large for an int comes back as an error.
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    // Anything left over refuses the whole text, as in "1,2,3,4,5".
    if (at != end) return std::nullopt;
    const PixelRect crop{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (crop.width < 1 || crop.height < 1) return std::nullopt;
    return crop;
}

}  // namespace greyport
