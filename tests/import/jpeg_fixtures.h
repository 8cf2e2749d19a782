#pragma once

// JPEG files made at test time with libjpeg's compressor, and the byte
// surgery that turns them into broken or hostile files.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

#include "pipeline/import/picture_decoder.h"

namespace greyport::testing {

// TwoChannels: a file of two components, a colour space libjpeg cannot name.
enum class JpegKind { Colour, Grey, Cmyk, TwoChannels };

struct JpegRecipe {
    int width = 16;
    int height = 16;
    JpegKind kind = JpegKind::Colour;
    bool progressive = false;
    bool arithmetic = false;
    int quality = 95;
};

// The sample values of pixel (x, y): r, g, b for colour; the first for
// grey; c, m, y, k as stored (Adobe's inverted form: 255 is no ink) for CMYK.
using Samples = std::function<std::array<std::uint8_t, 4>(int x, int y)>;

inline FileBytes MakeJpeg(const JpegRecipe& recipe, const Samples& samples) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(recipe.width);
    c.image_height = static_cast<JDIMENSION>(recipe.height);
    switch (recipe.kind) {
    case JpegKind::Colour: c.input_components = 3, c.in_color_space = JCS_RGB; break;
    case JpegKind::Grey: c.input_components = 1, c.in_color_space = JCS_GRAYSCALE; break;
    case JpegKind::Cmyk: c.input_components = 4, c.in_color_space = JCS_CMYK; break;
    case JpegKind::TwoChannels: c.input_components = 2, c.in_color_space = JCS_UNKNOWN; break;
    }
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, recipe.quality, TRUE);
    if (recipe.progressive) jpeg_simple_progression(&c);
    c.arith_code = recipe.arithmetic ? TRUE : FALSE;
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(recipe.width * c.input_components));
    while (c.next_scanline < c.image_height) {
        const int y = static_cast<int>(c.next_scanline);
        for (int x = 0; x < recipe.width; ++x) {
            const auto s = samples(x, y);
            std::copy_n(s.begin(), c.input_components, row.begin() + x * c.input_components);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    FileBytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

// Offsets of every marker of the given kind, in file order, found by walking
// the file's segments and scans.
inline std::vector<std::size_t> MarkerOffsets(const FileBytes& bytes, std::uint8_t marker) {
    std::vector<std::size_t> found;
    std::size_t i = 2;  // after SOI
    while (i + 1 < bytes.size() && bytes[i] == 0xFF) {
        const std::uint8_t m = bytes[i + 1];
        if (m == marker) found.push_back(i);
        if (m == 0xD9 || i + 3 >= bytes.size()) break;
        i += 2 + (std::size_t{bytes[i + 2]} << 8 | bytes[i + 3]);
        if (m != 0xDA) continue;
        // Entropy-coded data: FF is stuffed as FF 00; restart markers FF D0-D7 belong to it.
        while (i + 1 < bytes.size() && !(bytes[i] == 0xFF && bytes[i + 1] != 0 && (bytes[i + 1] & 0xF8) != 0xD0)) ++i;
    }
    return found;
}

// Frame headers: baseline, progressive, arithmetic-coded and arithmetic-coded progressive.
inline constexpr std::uint8_t kSof0 = 0xC0, kSof2 = 0xC2, kSof9 = 0xC9, kSof10 = 0xCA;
inline constexpr std::uint8_t kSos = 0xDA, kEoi = 0xD9, kDht = 0xC4;

// The middle of the coded data of the file's scan `scan` (0 the first).
inline std::size_t MiddleOfScanData(const FileBytes& bytes, std::size_t scan) {
    const std::size_t sos = MarkerOffsets(bytes, kSos).at(scan);
    const std::size_t data = sos + 2 + (std::size_t{bytes[sos + 2]} << 8 | bytes[sos + 3]);
    std::size_t end = data;
    while (end + 1 < bytes.size() && !(bytes[end] == 0xFF && bytes[end + 1] != 0 && (bytes[end + 1] & 0xF8) != 0xD0)) ++end;
    return (data + end) / 2;
}

// The file's first `at` bytes with an end marker after them.
inline FileBytes CutWithEndMarker(const FileBytes& bytes, std::size_t at) {
    FileBytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    cut.insert(cut.end(), {0xFF, kEoi});
    return cut;
}

// The file with an end marker written over its bytes at `at`.
inline FileBytes WithEndMarkerAt(FileBytes bytes, std::size_t at) {
    bytes.at(at) = 0xFF;
    bytes.at(at + 1) = kEoi;
    return bytes;
}

// The file with the frame's size replaced, for claims its data cannot back.
inline FileBytes WithClaimedSize(FileBytes bytes, int width, int height) {
    std::vector<std::size_t> sof;
    for (const std::uint8_t frame : {kSof0, kSof2, kSof9, kSof10})
        if (sof.empty()) sof = MarkerOffsets(bytes, frame);
    if (sof.empty()) throw std::logic_error("no frame header");
    // FF Cn, length (2), precision (1), height (2), width (2).
    const std::size_t at = sof.front() + 5;
    bytes[at] = static_cast<std::uint8_t>(height >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(height);
    bytes[at + 2] = static_cast<std::uint8_t>(width >> 8);
    bytes[at + 3] = static_cast<std::uint8_t>(width);
    return bytes;
}

// A progressive file whose second scan asks for coefficients past the last:
// its header is valid, its data fails once decoding runs.
inline FileBytes WithBadSecondScan(FileBytes bytes) {
    const auto sos = MarkerOffsets(bytes, kSos);
    if (sos.size() < 2) throw std::logic_error("not a progressive file");
    // FF DA, length (2), component count n, n x 2 bytes, Ss, Se, Ah/Al.
    const std::size_t at = sos[1] + 4;
    bytes[at + 1 + 2 * bytes[at] + 1] = 99;
    return bytes;
}

// The last scan repeated until the file holds `scans` scans in all.
inline FileBytes WithScans(FileBytes bytes, std::size_t scans) {
    const auto sos = MarkerOffsets(bytes, kSos);
    const std::size_t eoi = MarkerOffsets(bytes, kEoi).back();
    const FileBytes lastScan(bytes.begin() + static_cast<std::ptrdiff_t>(sos.back()),
                             bytes.begin() + static_cast<std::ptrdiff_t>(eoi));
    FileBytes out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(eoi));
    for (std::size_t n = sos.size(); n < scans; ++n) out.insert(out.end(), lastScan.begin(), lastScan.end());
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(eoi), bytes.end());
    return out;
}

// The file made longer by application segments of filler after its start
// marker, which the decoder skips: about `bytes` more.
inline FileBytes WithPadding(FileBytes bytes, std::size_t padding) {
    constexpr std::size_t kSegment = 65533;  // the most a segment holds
    FileBytes filler;
    for (std::size_t added = 0; added < padding; added += kSegment) {
        filler.insert(filler.end(), {0xFF, 0xEF, 0xFF, 0xFF});
        filler.resize(filler.size() + kSegment, 0);
    }
    bytes.insert(bytes.begin() + 2, filler.begin(), filler.end());
    return bytes;
}

}  // namespace greyport::testing
