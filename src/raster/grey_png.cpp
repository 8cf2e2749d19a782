/*
 * Encodes raw 8-bit pixels into a complete PNG file in memory with libspng. Both public functions
 * go through one encoder and differ only in the colour type, which sets the bytes per pixel. A
 * failing step throws, so no partial file is returned.
 */
#include "raster/grey_png.h"

#include <spng.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/error.h"

namespace greyport {

namespace {

using Encoder = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void check(int status) {
    if (status != 0) throw Error(std::string("Cannot write PNG picture: ") + spng_strerror(status));
}

std::vector<std::uint8_t> encode(int width, int height, std::uint8_t colourType, std::span<const std::uint8_t> data) {
    const Encoder encoder(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    if (!encoder) throw std::bad_alloc();
    check(spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1));
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = colourType;
    check(spng_set_ihdr(encoder.get(), &header));
    // The data must be exactly width x height x bytes per pixel, or libspng refuses it. Finalizing
    // writes the end chunk, without which the buffer cannot be fetched.
    check(spng_encode_image(encoder.get(), data.data(), data.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

    std::size_t size = 0;
    int status = 0;
    // The buffer becomes the caller's and comes from malloc, hence free; it is null on failure, so
    // status is checked before reading it.
    const std::unique_ptr<void, decltype(&std::free)> file(spng_get_png_buffer(encoder.get(), &size, &status),
                                                           &std::free);
    check(status);
    const auto* bytes = static_cast<const std::uint8_t*>(file.get());
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodeGreyPng(int width, int height, std::span<const std::uint8_t> greys) {
    return encode(width, height, SPNG_COLOR_TYPE_GRAYSCALE, greys);
}

std::vector<std::uint8_t> EncodeColourPng(int width, int height, std::span<const std::uint8_t> rgb) {
    return encode(width, height, SPNG_COLOR_TYPE_TRUECOLOR, rgb);
}

}  // namespace greyport
