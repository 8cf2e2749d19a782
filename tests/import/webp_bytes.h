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
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = WEBP_MUX_BLEND;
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
