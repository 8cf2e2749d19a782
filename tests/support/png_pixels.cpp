/*
 * Decodes PNG bytes with libspng: the header picks the output format, the format gives the buffer
 * size, and the pixels fill one of the two vectors. A failed header, size or decode returns a
 * default PngPixels, width 0 and colourType -1.
 */
#include "png_pixels.h"

#include <spng.h>

#include <memory>

#include "test_files.h"

namespace greyport {

PngPixels DecodePng(std::span<const std::uint8_t> file) {
    const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), &spng_ctx_free);
    spng_set_png_buffer(decoder.get(), file.data(), file.size());
    spng_ihdr header{};
    if (spng_get_ihdr(decoder.get(), &header) != 0) return {};
    // A colour picture is read as RGB, three bytes a pixel.
    const bool colour = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR;
    const int format = colour ? SPNG_FMT_RGB8 : SPNG_FMT_G8;
    std::size_t size = 0;
    if (spng_decoded_image_size(decoder.get(), format, &size) != 0) return {};
    PngPixels png{static_cast<int>(header.width), static_cast<int>(header.height), header.color_type, {}, {}};
    std::vector<std::uint8_t>& pixels = colour ? png.rgb : png.greys;
    // The decoder writes into memory it is given: 240 x 120 greys need 28800 bytes, RGB 86400.
    pixels.resize(size);
    if (spng_decode_image(decoder.get(), pixels.data(), size, format, 0) != 0) return {};
    return png;
}

PngPixels ReadPng(const std::string& path) { return DecodePng(test::ReadFile(path)); }

}  // namespace greyport
