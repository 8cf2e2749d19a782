// Writes the seeds of the PNG, WebP, add-in and EXIF fuzz targets into
// corpus/<name>/: tiny files of every kind each reader takes, made with the
// same encoders as the tests. Built and run by make_seeds.sh.
#include <filesystem>
#include <fstream>
#include <string>

#include "addin/addin_file.h"
#include "import/exif_bytes.h"
#include "import/png_bytes.h"
#include "import/webp_bytes.h"
#include "raster/bitmap_png.h"

namespace {

using namespace greyport;
namespace fs = std::filesystem;

// Creates missing parent folders and replaces a seed of the same name. The temporary stream closes
// at the end of the statement, so the file is complete on return.
void Write(const fs::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PngSeeds(const fs::path& folder) {
    using namespace png_bytes;
    const auto samples = [](int x, int y) { return std::array<int, 4>{x + y, x * 3, y * 5, 128 + x}; };
    const std::vector<spng_plte_entry> palette = {{0, 0, 0, 255}, {255, 0, 0, 255}, {0, 200, 0, 255}, {9, 9, 200, 255}};
    // Each row lists exactly the bit depths PNG allows for its colour type; 15 pairs, each plain
    // and interlaced, give 30 files.
    struct Kind {
        const char* name;
        int type;
        std::vector<int> depths;
    } kinds[] = {{"grey", SPNG_COLOR_TYPE_GRAYSCALE, {1, 2, 4, 8, 16}},
                 {"grey_alpha", SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, {8, 16}},
                 {"rgb", SPNG_COLOR_TYPE_TRUECOLOR, {8, 16}},
                 {"rgba", SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, {8, 16}},
                 {"palette", SPNG_COLOR_TYPE_INDEXED, {1, 2, 4, 8}}};
    for (const Kind& k : kinds)
        for (const int depth : k.depths)
            for (const bool interlaced : {false, true}) {
                // A row of 5 pixels below 8 bits ends inside a byte (5, 10 or 20 bits), and with 3
                // rows the third Adam7 pass, which starts at row 4, is empty.
                PngRecipe r = Recipe(5, 3, k.type, depth);
                r.interlaced = interlaced;
                if (k.type == SPNG_COLOR_TYPE_INDEXED) {
                    r.palette = palette;
                    spng_trns t{};
                    // Only entries 0 and 1 get an alpha; PNG treats the palette entries beyond the
                    // list as opaque.
                    t.n_type3_entries = 2, t.type3_alpha[0] = 0, t.type3_alpha[1] = 128;
                    r.trns = t;
                }
                const int mask = depth == 16 ? 0xFFFF : (1 << depth) - 1;
                const auto clipped = [&](int x, int y) {
                    std::array<int, 4> s = samples(x, y);
                    // An index must stay below the palette's 4 entries, so 3 is the mask even at
                    // depth 8. Other types keep what the depth holds: at (4, 2) the first sample 6
                    // stays 6 at depth 4 and becomes 2 at depth 2.
                    for (int& v : s) v &= k.type == SPNG_COLOR_TYPE_INDEXED ? (depth == 1 ? 1 : 3) : mask;
                    return s;
                };
                Write(folder, std::string(k.name) + "_" + std::to_string(depth) + (interlaced ? "_interlaced" : "") + ".png",
                      MakePng(r, clipped));
            }
    PngRecipe keyed = Recipe(4, 2, SPNG_COLOR_TYPE_TRUECOLOR, 8);
    spng_trns key{};
    key.red = 1, key.green = 3, key.blue = 5;
    keyed.trns = key;
    keyed.exif = exif_bytes::Orientation(6);
    const FileBytes withKey = MakePng(keyed, samples);
    Write(folder, "rgb_trns_exif.png", withKey);
    // The closing IEND chunk takes 12 bytes, so the cut also removes the last 8 bytes of the chunk
    // before it.
    Write(folder, "rgb_cut.png", FileBytes(withKey.begin(), withKey.end() - 20));
    Write(folder, "claims_65535x65535.png", WithClaimedSize(withKey, 65535, 65535));
    Write(folder, "rgb_empty_exif.png", WithChunk(MakePng(Recipe(4, 2), samples), 1, "eXIf", {}));
}

void WebpSeeds(const fs::path& folder) {
    using namespace webp_bytes;
    // The casts wrap modulo 256: alpha at (5, 3) is 300, stored as 44. It is 0 along the first row
    // and column.
    const auto pixels = [](int x, int y) {
        return std::array<std::uint8_t, 4>{std::uint8_t(x * 40), std::uint8_t(y * 60), 90, std::uint8_t(x * y * 20)};
    };
    for (const bool lossless : {false, true})
        for (const bool alpha : {false, true})
            Write(folder, std::string(lossless ? "lossless" : "lossy") + (alpha ? "_alpha" : "") + ".webp",
                  EncodeWebp({.width = 6, .height = 4, .lossless = lossless, .alpha = alpha}, pixels));
    const FileBytes small = EncodeWebp({.width = 2, .height = 2, .lossless = true, .alpha = true}, pixels);
    const FileBytes full = EncodeWebp({.width = 6, .height = 4, .lossless = false, .alpha = false}, pixels);
    // The frames differ in size, coding and alpha. The 2 x 2 one lies inside the canvas at an even
    // offset, as WebP stores offsets halved.
    Write(folder, "animated.webp", Animate(6, 4, {{small, 2, 2}, {full, 0, 0}}));
    Write(folder, "exif.webp", WithExif(full, exif_bytes::Orientation(8, true)));
    // The RIFF header keeps its full length, now 10 bytes more than the file holds.
    Write(folder, "cut.webp", FileBytes(full.begin(), full.end() - 10));
    // The extended header's canvas, width - 1 and height - 1 in 24 bits each.
    FileBytes huge = Animate(6, 4, {{small, 2, 2}, {full, 0, 0}});
    // The canvas fields start at byte 24: 12 of RIFF header, 8 of chunk header, 4 of flags. 65535
    // - 1 is 0x00FFFE, low byte first.
    for (std::size_t at : {24u, 27u}) huge[at] = 0xFE, huge[at + 1] = 0xFF, huge[at + 2] = 0x00;
    Write(folder, "claims_65535x65535.webp", huge);
}

void AddinSeeds(const fs::path& folder) {
    Bitmap ico;
    ico.setSize(40, 32);
    // AssembleAddin copies 5 bytes from each icon row, which fits 40 pixels only at one bit each.
    ico.setPixelFormat(PixelFormat::pf1bit);
    Bitmap screen;
    screen.setSize(240, 120);
    // Blocks of 8 x 8 pixels run through all four levels, so each plane byte is 0x00 or 0xFF.
    // Level 1 at x = 8, y = 0 gives 0xFF in the first plane and 0x00 in the second.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) screen.setPixel(x, y, (x / 8 + y / 8) % 4);
    Write(folder, "empty_texts.adn", AssembleAddin("", "", ico, screen));
    // Both texts have exactly the greatest length the layout allows, 8 and 32 bytes.
    Write(folder, "full_texts.adn", AssembleAddin("12345678", std::string(32, 'd'), ico, screen));
    // Characters of two and three UTF-8 bytes shrink to one each, so the texts take 4 and 3 bytes
    // and the file 7972 + 7 = 7979.
    const std::vector<std::uint8_t> cp1252 = AssembleAddin("Caf\xC3\xA9", "\xE2\x82\xAC 5", ico, screen);
    Write(folder, "cp1252_texts.adn", cp1252);
    // One byte short: only the end of the second plane is missing.
    Write(folder, "cut_in_planes.adn", std::vector<std::uint8_t>(cp1252.begin(), cp1252.end() - 1));
}

// The pictures Greyport writes carry its mark: a marked one, one cut in its
// image data and one with a pixel changed after marking.
void MarkedPngSeeds(const fs::path& folder) {
    Bitmap screen;
    screen.setSize(24, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x) screen.setPixel(x, y, (x + y) % 4);
    const std::vector<std::uint8_t> marked = BitmapAsPng(screen, 2);
    Write(folder, "marked.png", marked);
    Write(folder, "marked_cut.png", std::vector<std::uint8_t>(marked.begin(), marked.end() - 16));
    std::vector<std::uint8_t> edited = marked;
    // Flips one bit ahead of IEND's 12 bytes and the 4-byte CRC before them; the length stays the
    // same and that CRC is not renewed.
    edited[edited.size() - 20] ^= 1;
    Write(folder, "marked_edited.png", edited);
}

void ExifSeeds(const fs::path& folder) {
    const std::vector<std::uint8_t> exif = exif_bytes::Orientation(6);
    Write(folder, "little_endian.tiff", exif);
    Write(folder, "big_endian.tiff", exif_bytes::Orientation(7, true));
    // The APP1 length counts its own 2 bytes, the 6 of the Exif mark and the TIFF data, hence + 8.
    // Its high byte is fixed at 0, so the data may have at most 247 bytes.
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE1, 0, static_cast<std::uint8_t>(exif.size() + 8), 'E', 'x', 'i', 'f', 0, 0};
    jpeg.insert(jpeg.end(), exif.begin(), exif.end());
    // A start-of-scan marker whose length of 2 covers only itself ends the header segments; no
    // image data follows.
    jpeg.insert(jpeg.end(), {0xFF, 0xDA, 0x00, 0x02});
    Write(folder, "jpeg_head.jpg", jpeg);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path corpus = argc > 1 ? argv[1] : "corpus";
    PngSeeds(corpus / "png");
    // Shares the PNG folder; the "marked" names keep these files from replacing those of PngSeeds.
    MarkedPngSeeds(corpus / "png");
    WebpSeeds(corpus / "webp");
    AddinSeeds(corpus / "adn");
    ExifSeeds(corpus / "exif");
}
