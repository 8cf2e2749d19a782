#pragma once

// WebP files made at test time with libwebp's encoder and muxer.

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include <webp/encode.h>
#include <webp/mux.h>

#include "pipeline/import/picture_decoder.h"

namespace greyport::webp_bytes {

// r, g, b, a of pixel (x, y).
using Pixels = std::function<std::array<std::uint8_t, 4>(int x, int y)>;

struct WebpRecipe {
    int width = 16;
    int height = 16;
    bool lossless = false;
    bool alpha = false;
};

inline FileBytes EncodeWebp(const WebpRecipe& recipe, const Pixels& pixels) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) throw std::runtime_error("WebP config");
    config.lossless = recipe.lossless ? 1 : 0;
    config.exact = 1;  // keep the colours under transparent pixels as given
    config.quality = 90;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(recipe.width * recipe.height * 4));
    for (int y = 0; y < recipe.height; ++y)
        for (int x = 0; x < recipe.width; ++x) {
            std::array<std::uint8_t, 4> p = pixels(x, y);
            if (!recipe.alpha) p[3] = 255;
            std::copy(p.begin(), p.end(), rgba.begin() + 4 * (y * recipe.width + x));
        }
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.width = recipe.width;
    picture.height = recipe.height;
    picture.use_argb = recipe.lossless ? 1 : 0;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const int imported = recipe.alpha ? WebPPictureImportRGBA(&picture, rgba.data(), recipe.width * 4)
                                      : WebPPictureImportRGBX(&picture, rgba.data(), recipe.width * 4);
    const int encoded = imported && WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    FileBytes bytes(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    if (!encoded) throw std::runtime_error("test WebP not encoded");
    return bytes;
}

struct AnimationFrame {
    FileBytes still;  // a still WebP file
    int x = 0;        // even offsets, as the format stores them halved
    int y = 0;
    bool disposeToBackground = false;  // its place cleared before the next frame
    bool blend = true;                 // drawn over the canvas by its alpha, else in place of it
};

// An animation of the given frames on a canvas of the given size (of two
// frames at least: the muxer writes a single frame as a still picture).
inline FileBytes Animate(int width, int height, const std::vector<AnimationFrame>& frames) {
    WebPMux* mux = WebPMuxNew();
    for (const AnimationFrame& f : frames) {
        WebPMuxFrameInfo info{};
        info.bitstream = {f.still.data(), f.still.size()};
        info.x_offset = f.x;
        info.y_offset = f.y;
        info.duration = 100;
        info.id = WEBP_CHUNK_ANMF;
        info.dispose_method = f.disposeToBackground ? WEBP_MUX_DISPOSE_BACKGROUND : WEBP_MUX_DISPOSE_NONE;
        info.blend_method = f.blend ? WEBP_MUX_BLEND : WEBP_MUX_NO_BLEND;
        WebPMuxPushFrame(mux, &info, 1);
    }
    WebPMuxAnimParams params{0xFFFFFFFF, 0};
    WebPMuxSetAnimationParams(mux, &params);
    WebPMuxSetCanvasSize(mux, width, height);
    WebPData out{};
    const WebPMuxError error = WebPMuxAssemble(mux, &out);
    WebPMuxDelete(mux);
    if (error != WEBP_MUX_OK) throw std::runtime_error("test animation not assembled");
    FileBytes bytes(out.bytes, out.bytes + out.size);
    WebPDataClear(&out);
    return bytes;
}

// A lossless file of width x height white pixels in some 40 bytes: every
// code of its one prefix-code group has a single symbol, so the pixels take
// no bits at all. A small file that claims a huge picture.
inline FileBytes FlatLossless(int width, int height) {
    std::vector<std::uint8_t> bits;  // one bit an element, least significant first
    const auto put = [&](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bits.push_back(static_cast<std::uint8_t>(value >> i & 1));
    };
    put(static_cast<std::uint32_t>(width - 1), 14);
    put(static_cast<std::uint32_t>(height - 1), 14);
    put(0, 1);  // no alpha
    put(0, 3);  // version
    put(0, 1);  // no transform
    put(0, 1);  // no colour cache
    put(0, 1);  // one prefix-code group
    // Green, red, blue and alpha: a simple code of one 8-bit symbol, 255.
    for (int code = 0; code < 4; ++code) put(0b1'0'1, 3), put(255, 8);
    put(0b0'0'1, 3), put(0, 1);  // distance: one 1-bit symbol, 0
    FileBytes chunk = {0x2F};
    for (std::size_t i = 0; i < bits.size(); i += 8) {
        std::uint8_t byte = 0;
        for (std::size_t j = 0; j < 8 && i + j < bits.size(); ++j) byte |= static_cast<std::uint8_t>(bits[i + j] << j);
        chunk.push_back(byte);
    }
    if (chunk.size() % 2 != 0) chunk.push_back(0);
    const auto le32 = [](FileBytes& out, std::size_t value) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    FileBytes file = {'R', 'I', 'F', 'F'};
    le32(file, 4 + 8 + chunk.size());
    file.insert(file.end(), {'W', 'E', 'B', 'P', 'V', 'P', '8', 'L'});
    le32(file, chunk.size());
    file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

// The file with an EXIF chunk of the given content.
inline FileBytes WithExif(const FileBytes& webp, const std::vector<std::uint8_t>& exif) {
    const WebPData in{webp.data(), webp.size()};
    WebPMux* mux = WebPMuxCreate(&in, 1);
    const WebPData chunk{exif.data(), exif.size()};
    WebPMuxSetChunk(mux, "EXIF", &chunk, 1);
    WebPData out{};
    const WebPMuxError error = WebPMuxAssemble(mux, &out);
    WebPMuxDelete(mux);
    if (error != WEBP_MUX_OK) throw std::runtime_error("test EXIF not added");
    FileBytes bytes(out.bytes, out.bytes + out.size);
    WebPDataClear(&out);
    return bytes;
}

}  // namespace greyport::webp_bytes
