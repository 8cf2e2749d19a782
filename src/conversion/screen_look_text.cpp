#include "conversion/screen_look_text.h"

#include <charconv>
#include <cstdint>

namespace greyport {

namespace {

constexpr std::size_t kDigits = 6;

}  // namespace

std::string LookColourText(Colour colour) {
    constexpr const char* kHex = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t channel : {colour.r, colour.g, colour.b}) {
        text += kHex[channel >> 4];
        text += kHex[channel & 15];
    }
    return text;
}

std::string ReadLookColour(std::string_view text, Colour& colour) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.size() != kDigits || error != std::errc() || end != text.data() + text.size())
        return "takes RRGGBB: a colour as six hexadecimal digits, red, green and blue, such as " +
               LookColourText(ScreenLook().tint);
    colour = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
              static_cast<std::uint8_t>(value)};
    return {};
}

}  // namespace greyport
