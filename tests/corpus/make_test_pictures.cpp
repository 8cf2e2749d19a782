// Writes the pictures that scripts/compare-addins converts with two builds of
// greyport-cli: BMP files of every depth and run-length BMP, GIF files plain,
// with a transparent colour and interlaced, PNG files of every colour type
// (16-bit and interlaced among them), lossy, lossless and transparent WebP
// files, and PPM and PGM files from which the script makes colour, greyscale
// and progressive JPEG files with cjpeg. Every format comes in sizes around
// and far beyond the 240 x 120 screen. JPEG, PNG and WebP files in every
// EXIF orientation ("oriented-O-WxH-FORMAT") are for --auto-orient.
//
//   make_test_pictures FOLDER
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "corpus/compressed_pictures.h"
#include "corpus/picture_content.h"
#include "import/gif_bytes.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;
using corpus::colourAt;
using corpus::indexAt;
using corpus::paletteOf;
using corpus::Size;

// Rows bottom first, as a BMP of positive height stores them.
std::vector<Bytes> bmpRows(Size s, const std::function<Bytes(int y)>& row) {
    // The callback gets y counted from the top, so the row makers need not know the storage order:
    // for a height of 2 it is asked for row 1, then row 0.
    std::vector<Bytes> rows;
    for (int y = s.height - 1; y >= 0; --y) rows.push_back(row(y));
    return rows;
}

Bytes indexedRow(int y, Size s, int bits) {
    // Rounds up to whole bytes: 61 pixels of 1 bit take 8. The bytes start at zero because pixels
    // are ORed in. The row is not padded to four bytes, and rle8Data depends on that, as it would
    // encode padding as pixels.
    Bytes row(static_cast<std::size_t>((s.width * bits + 7) / 8), 0);
    for (int x = 0; x < s.width; ++x) {
        const int bit = x * bits;
        // The leftmost pixel takes the highest bits of its byte. At 1 bit, x = 10 falls in byte 1
        // with a shift of 8 - 1 - 2 = 5; at 4 bits, x = 1 falls in byte 0 with a shift of 0. This
        // works for depths that divide 8, and indexAt stays below 2^bits, so neighbours are not
        // disturbed.
        row[static_cast<std::size_t>(bit / 8)] |=
            static_cast<std::uint8_t>(indexAt(x, y, s, bits) << (8 - bits - bit % 8));
    }
    return row;
}

Bytes directRow(int y, Size s, int bytesPerPixel) {
    Bytes row;
    for (int x = 0; x < s.width; ++x) {
        const Colour c = colourAt(x, y, s);
        // BMP stores blue first.
        row.insert(row.end(), {c.b, c.g, c.r});
        // The fourth byte of a 32-bit pixel carries no colour here.
        if (bytesPerPixel == 4) row.push_back(0);
    }
    return row;
}

test::BmpFields bmpFields(Size s, int bits) {
    test::BmpFields f;
    f.width = s.width;
    f.height = s.height;
    f.bitCount = static_cast<std::uint16_t>(bits);
    return f;
}

Bytes indexedBmp(Size s, int bits) {
    test::BmpFields f = bmpFields(s, bits);
    // The table has 2^bits colours, so every index that indexedRow can produce has an entry.
    f.colours = paletteOf(bits);
    f.pixels = test::Rows(bmpRows(s, [&](int y) { return indexedRow(y, s, bits); }));
    return test::MakeBmp(f);
}

Bytes directBmp(Size s, int bits) {
    test::BmpFields f = bmpFields(s, bits);
    // Depths 24 and 32 give 3 and 4 bytes a pixel; directRow handles no packed 16-bit pixels.
    f.pixels = test::Rows(bmpRows(s, [&](int y) { return directRow(y, s, bits / 8); }));
    return test::MakeBmp(f);
}

// Run-length 8-bit data: repeats as runs, stretches of differing bytes in
// absolute mode, each row closed by an end of line and the picture by an end
// of bitmap.
Bytes rle8Data(Size s) {
    Bytes out;
    for (const Bytes& row : bmpRows(s, [&](int y) { return indexedRow(y, s, 8); })) {
        std::size_t x = 0;
        // Each pass writes one record and moves x on by at least one pixel, because run starts at
        // 1. The row 1 2 3 4 4 becomes 0 3 1 2 3 0 (three literal bytes and a pad), then 2 4 (a
        // run of two).
        while (x < row.size()) {
            // A run's length is stored in one byte, hence the stop at 255; a longer repeat
            // continues as a further run.
            std::size_t run = 1;
            while (x + run < row.size() && run < 255 && row[x + run] == row[x]) ++run;
            // Counts bytes that differ from their right neighbour, and stays 0 when a repeat
            // starts at x. It stops before the first byte of the next repeat, so that the repeat
            // is left whole for a run.
            std::size_t literal = 0;
            while (run == 1 && x + literal < row.size() && literal < 255 &&
                   (x + literal + 1 >= row.size() || row[x + literal + 1] != row[x + literal]))
                ++literal;
            // After a zero byte, the counts 0, 1 and 2 mean end of line, end of bitmap and delta,
            // so an absolute stretch needs at least three pixels. Shorter ones are written as runs
            // of length 1.
            if (literal >= 3) {
                out.insert(out.end(), {0, static_cast<std::uint8_t>(literal)});
                out.insert(out.end(), row.begin() + static_cast<std::ptrdiff_t>(x),
                           row.begin() + static_cast<std::ptrdiff_t>(x + literal));
                // Absolute data must fill an even number of bytes; without the pad a reader would
                // take the next record from the wrong place.
                if (literal % 2) out.push_back(0);
                x += literal;
            } else {
                out.insert(out.end(), {static_cast<std::uint8_t>(run), row[x]});
                x += run;
            }
        }
        out.insert(out.end(), {0, 0});
    }
    out.insert(out.end(), {0, 1});
    return out;
}

Bytes rle8Bmp(Size s) {
    test::BmpFields f = bmpFields(s, 8);
    // Compression 1 is 8-bit run-length coding in a BMP header.
    f.compression = 1;
    f.colours = paletteOf(8);
    // Unlike the uncompressed pictures, the data does not go through test::Rows, since the records
    // mark the row ends themselves.
    f.pixels = rle8Data(s);
    return test::MakeBmp(f);
}

enum class GifKind { Plain, Transparent, Interlaced };

Bytes gif(Size s, GifKind kind) {
    Bytes pixels;
    // GIF rows run from the top, so the order is not reversed as it is for BMP.
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) pixels.push_back(static_cast<std::uint8_t>(indexAt(x, y, s, 8)));
    gif_bytes::GifBuilder builder(s.width, s.height, paletteOf(8));
    // A graphic control extension applies to the image after it, so it has to enter the stream
    // before the image does.
    if (kind == GifKind::Transparent) builder.graphicControl(17);
    gif_bytes::Image image(s.width, s.height, std::move(pixels));
    image.codeSize(8);
    if (kind == GifKind::Interlaced) image.interlace();
    return builder.image(image).trailer().bytes();
}

// Binary PPM (colour) or PGM (grey) for cjpeg.
Bytes netpbm(Size s, bool grey) {
    // A single whitespace byte separates the 255 from the samples; a second one would be read as
    // the first sample and shift the picture. A grey 61 x 37 picture starts with "P5", "61 37" and
    // "255", each on its own line.
    const std::string head =
        std::string(grey ? "P5" : "P6") + "\n" + std::to_string(s.width) + " " + std::to_string(s.height) + "\n255\n";
    Bytes out(head.begin(), head.end());
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            const Colour c = colourAt(x, y, s);
            if (grey)
                out.push_back(static_cast<std::uint8_t>(GreyOf(c)));
            else
                out.insert(out.end(), {c.r, c.g, c.b});
        }
    return out;
}

bool write(const std::string& path, const Bytes& bytes) {
    // Binary mode keeps bytes equal to a newline from being translated on platforms that do so. If
    // the file cannot be opened, the stream is already in a failed state, the write does nothing
    // and the result is false.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace
}  // namespace greyport

// Collects named generators first and runs them afterwards. Returns 2 for a wrong argument count
// and 1 at the first file that fails, leaving the files already written in place.
int main(int argc, char** argv) {
    using namespace greyport;
    if (argc != 2) {
        std::cerr << "usage: make_test_pictures FOLDER\n";
        return 2;
    }
    // The folder must exist already, as opening a file does not create it.
    const std::string folder = argv[1];
    // Each name follows the size in the file name, as in "61x37-bmp1.bmp", and its extension tells
    // the format.
    const std::pair<const char*, std::function<Bytes(Size)>> kinds[] = {
        {"bmp1.bmp", [](Size s) { return indexedBmp(s, 1); }},
        {"bmp4.bmp", [](Size s) { return indexedBmp(s, 4); }},
        {"bmp8.bmp", [](Size s) { return indexedBmp(s, 8); }},
        {"bmp24.bmp", [](Size s) { return directBmp(s, 24); }},
        {"bmp32.bmp", [](Size s) { return directBmp(s, 32); }},
        {"rle8.bmp", rle8Bmp},
        {"gif.gif", [](Size s) { return gif(s, GifKind::Plain); }},
        {"transparent.gif", [](Size s) { return gif(s, GifKind::Transparent); }},
        {"interlaced.gif", [](Size s) { return gif(s, GifKind::Interlaced); }},
        {"colour.ppm", [](Size s) { return netpbm(s, false); }},
        {"grey.pgm", [](Size s) { return netpbm(s, true); }},
        {"png-colour.png", [](Size s) { return corpus::Png(s, corpus::PngKind::Colour); }},
        {"png-grey.png", [](Size s) { return corpus::Png(s, corpus::PngKind::Grey); }},
        {"png-palette.png", [](Size s) { return corpus::Png(s, corpus::PngKind::Palette); }},
        {"png-alpha.png", [](Size s) { return corpus::Png(s, corpus::PngKind::ColourAlpha); }},
        {"png-grey16.png", [](Size s) { return corpus::Png(s, corpus::PngKind::Grey16); }},
        {"png-interlaced.png", [](Size s) { return corpus::Png(s, corpus::PngKind::Interlaced); }},
        {"webp-lossy.webp", [](Size s) { return corpus::Webp(s, corpus::WebpKind::Lossy); }},
        {"webp-lossless.webp", [](Size s) { return corpus::Webp(s, corpus::WebpKind::Lossless); }},
        {"webp-alpha.webp", [](Size s) { return corpus::Webp(s, corpus::WebpKind::Alpha); }},
    };
    const auto sizeName = [](Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); };
    // The generators of the first loop refer to entries of kinds, which must therefore outlive
    // this list; the size is copied because the loop variable ends with its pass. The 7 sizes in
    // 20 kinds and 2 sizes in 8 orientations and 3 formats make 188 files.
    std::vector<std::pair<std::string, std::function<Bytes()>>> pictures;
    for (const Size s : corpus::kSizes)
        for (const auto& [name, make] : kinds) pictures.push_back({sizeName(s) + "-" + name, [s, &make] { return make(s); }});
    // Every EXIF orientation of each format with one, upright and turned.
    const std::pair<const char*, corpus::OrientedFormat> oriented[] = {{"-jpeg.jpg", corpus::OrientedFormat::Jpeg},
                                                                       {"-png.png", corpus::OrientedFormat::Png},
                                                                       {"-webp.webp", corpus::OrientedFormat::Webp}};
    // Neither size is square, so a reader that forgets to swap the sides for orientations 5 to 8
    // gives a picture of the wrong shape.
    for (const Size s : {Size{61, 37}, Size{640, 480}})
        for (int orientation = 1; orientation <= 8; ++orientation)
            for (const auto& [extension, format] : oriented)
                pictures.push_back({"oriented-" + std::to_string(orientation) + "-" + sizeName(s) + extension,
                                    [=] { return corpus::Oriented(s, orientation, format); }});
    for (const auto& [name, make] : pictures) {
        const std::string path = folder + "/" + name;
        // The picture is made here, one at a time, so the large ones are not held in memory
        // together.
        if (!write(path, make())) {
            std::cerr << "make_test_pictures: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
