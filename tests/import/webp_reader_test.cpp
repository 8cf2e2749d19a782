/*
 * Builds WebP files in memory, loads and draws them through the pipeline's reader, and compares
 * the resulting greys pixel by pixel with values worked out here. Those come from the source
 * pattern where coding is lossless and from libwebp's own decoder where it is lossy, both laid
 * over white by the same arithmetic. Further cases cover animation, files cut short, damaged bytes
 * and oversized pictures. Failures are matched by their exact message, so rewording an error
 * breaks these tests.
 */
#include "pipeline/import/webp_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <webp/decode.h>

#include "import/earlier_picture.h"
#include "import/webp_bytes.h"
#include "platform/error.h"

namespace greyport {
namespace {

using namespace webp_bytes;
using test::DrawOverEarlier;
using Rgba = std::array<std::uint8_t, 4>;

// The 127 makes the integer division round to nearest. For c = 40, a = 128: (5120 + 32385 + 127) /
// 255 = 147. At a = 0 the result is 255 whatever c is, so the colour under a fully transparent
// pixel does not matter.
int OverWhiteRef(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }
// Rounds each channel over white first, then their mean (the 1 rounds thirds to nearest). The
// tests compare for equality, so another order of rounding could be off by one.
int GreyOverWhite(const Rgba& p) {
    return (OverWhiteRef(p[0], p[3]) + OverWhiteRef(p[1], p[3]) + OverWhiteRef(p[2], p[3]) + 1) / 3;
}

// The decoder is a temporary that lives until the whole expression ends, so it outlasts the
// drawing.
Bitmap Draw(const FileBytes& webp) { return DrawOverEarlier(*LoadWebp(webp)); }

// Covers loading and drawing alike, so a case does not fix which of the two throws. Exceptions of
// other types pass through and fail the test.
std::string Failure(const FileBytes& webp) {
    try {
        Draw(webp);
    } catch (const Error& e) {
        return e.what();
    }
    return "no failure";
}

// The casts wrap modulo 256: x = 20 gives red 260 - 256 = 4. Alpha runs from 0 at (0, 0) to 255 at
// (8, 1), where 248 + 7 = 255.
Rgba Pattern(int x, int y) {
    return {static_cast<std::uint8_t>(x * 13), static_cast<std::uint8_t>(y * 17), static_cast<std::uint8_t>((x ^ y) * 9),
            static_cast<std::uint8_t>((x * 31 + y * 7) % 256)};
}

// libwebp's own RGBA decode of the file, pixel (x, y).
struct LibraryDecode {
    explicit LibraryDecode(const FileBytes& webp) {
        rgba = WebPDecodeRGBA(webp.data(), webp.size(), &width, &height);
        // Thrown from the constructor, so the destructor does not run; there is no buffer to free
        // at this point.
        if (!rgba) throw std::runtime_error("libwebp cannot decode the test file");
    }
    ~LibraryDecode() { WebPFree(rgba); }
    Rgba at(int x, int y) const {
        const std::uint8_t* p = rgba + 4 * (y * width + x);
        return {p[0], p[1], p[2], p[3]};
    }
    std::uint8_t* rgba;
    int width = 0, height = 0;
};

TEST(WebpReader, LossyAndLosslessWithAndWithoutAlphaBecomeGreysOverWhite) {
    struct Case {
        const char* name;
        WebpRecipe recipe;
    } cases[] = {
        {"lossy", {.width = 37, .height = 21, .lossless = false, .alpha = false}},
        {"lossy with alpha", {.width = 37, .height = 21, .lossless = false, .alpha = true}},
        {"lossless", {.width = 37, .height = 21, .lossless = true, .alpha = false}},
        {"lossless with alpha", {.width = 37, .height = 21, .lossless = true, .alpha = true}},
    };
    for (const Case& c : cases) {
        const FileBytes webp = EncodeWebp(c.recipe, Pattern);
        const Bitmap picture = Draw(webp);
        ASSERT_EQ(picture.width(), 37) << c.name;
        ASSERT_EQ(picture.height(), 21) << c.name;
        // Lossy colours are the library's to decide; lossless ones are the
        // pattern's own.
        const LibraryDecode library(webp);
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 37; ++x) {
                Rgba expected = c.recipe.lossless ? Pattern(x, y) : library.at(x, y);
                // Pattern supplies an alpha even for recipes without one. Left in, (0, 0) would be
                // expected white (alpha 0) instead of its opaque black.
                if (!c.recipe.alpha) expected[3] = 255;
                ASSERT_EQ(picture.pixel(x, y), GreyOverWhite(expected)) << c.name << " at " << x << "," << y;
            }
    }
}

TEST(WebpReader, AnimationDrawsItsFirstFrameOnAWhiteCanvas) {
    const auto flat = [](int grey) { return [grey](int, int) { return Rgba{std::uint8_t(grey), std::uint8_t(grey), std::uint8_t(grey), 255}; }; };
    const FileBytes first = EncodeWebp({.width = 6, .height = 4, .lossless = true, .alpha = false}, flat(40));
    // Black and as large as the canvas, so drawing this frame too would turn the whole picture to
    // 0.
    const FileBytes second = EncodeWebp({.width = 20, .height = 10, .lossless = true, .alpha = false}, flat(0));
    const Bitmap picture = Draw(Animate(20, 10, {{first, 4, 2}, {second, 0, 0}}));
    ASSERT_EQ(picture.width(), 20);
    ASSERT_EQ(picture.height(), 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // The 6 x 4 frame placed at (4, 2) covers x 4 to 9 and y 2 to 5.
            const bool inFrame = x >= 4 && x < 10 && y >= 2 && y < 6;
            ASSERT_EQ(picture.pixel(x, y), inFrame ? 40 : 255) << x << "," << y;
        }
}

// Noise, so that the file is long and decodes over many steps.
FileBytes TallNoise(bool lossless) {
    return EncodeWebp({.width = 64, .height = 600, .lossless = lossless, .alpha = false}, [](int x, int y) {
        const std::uint32_t h = static_cast<std::uint32_t>(x) * 2654435761u ^ static_cast<std::uint32_t>(y) * 40503u * 977u;
        return Rgba{std::uint8_t(h >> 24), std::uint8_t(h >> 16), std::uint8_t(h >> 8), 255};
    });
}

TEST(WebpReader, CutFileKeepsTheRowsDecodedAndLeavesTheRestWhite) {
    for (const bool lossless : {false, true}) {
        const FileBytes whole = TallNoise(lossless);
        const Bitmap full = Draw(whole);
        const Bitmap cut = Draw(FileBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 3 / 4)));
        // Counts the leading rows that equal the full decode, 64 bytes for 64 pixels. The bounds
        // below show that the cut file was decoded a good way, yet did lose rows.
        int kept = 0;
        while (kept < 600 && std::memcmp(cut.ScanLine(kept), full.ScanLine(kept), 64) == 0) ++kept;
        EXPECT_GT(kept, 100) << lossless;
        EXPECT_LT(kept, 590) << lossless;
        // The 16 rows from the first difference go unchecked, since they may be neither equal to
        // the full decode nor white. With kept = 400, the white check starts at row 416.
        for (int y = kept + 16; y < 600; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_EQ(cut.pixel(x, y), 255) << lossless << " " << x << "," << y;
    }
}

// A lossy file with alpha whose alpha chunk names no compression method
// there is (its header byte's low two bits, 3).
FileBytes DamagedAlpha() {
    FileBytes webp = EncodeWebp({.width = 8, .height = 8, .lossless = false, .alpha = true}, Pattern);
    // Built from iterators, so zero bytes in the file do not end the text before the chunk is
    // found.
    const std::string text(webp.begin(), webp.end());
    const std::size_t alph = text.find("ALPH");
    if (alph == std::string::npos) throw std::runtime_error("test WebP has no alpha chunk");
    // A chunk starts with a 4-byte name and a 4-byte size, so its first data byte is 8 past the
    // name.
    webp[alph + 8] |= 0x03;
    return webp;
}

TEST(WebpReader, BrokenFilesFailWithTheLibrarysStatus) {
    const FileBytes webp = EncodeWebp({.width = 8, .height = 8, .lossless = false, .alpha = false}, Pattern);
    FileBytes notWebp = webp;
    notWebp[8] = 'X';  // "WEBP" no more
    FileBytes badStartCode = webp;
    // Byte 23 is in the start code only if the frame's chunk comes first: 12 bytes of file header,
    // 8 of chunk header, 3 of tag.
    ASSERT_EQ(std::string(webp.begin() + 12, webp.begin() + 16), "VP8 ");
    badStartCode[23] ^= 0xFF;  // the frame's 9D 01 2A after its 3-byte tag
    struct {
        const char* name;
        FileBytes bytes;
        std::string message;
    } cases[] = {
        {"empty", {}, "WebP error: invalid parameter"},
        {"header only", FileBytes(webp.begin(), webp.begin() + 12), "WebP error: not enough data"},
        {"not a WebP", notWebp, "WebP error: bitstream error"},
        {"no pixel data", FileBytes(webp.begin(), webp.begin() + 40), "WebP error: not enough data"},
        {"bad start code", badStartCode, "WebP error: bitstream error"},
        {"damaged alpha chunk", DamagedAlpha(), "WebP image is not valid"},
    };
    for (const auto& c : cases) EXPECT_EQ(Failure(c.bytes), c.message) << c.name;
}

// A file of few bytes may claim a lossless picture whose decoding holds
// gigabytes; above 50 million pixels it is refused by its size as soon as it
// is loaded, in an animation as soon as its first frame is reached.
TEST(WebpReader, LosslessPicturesPastTheBudgetAreRefusedBeforeDecoding) {
    // Exactly 50,000,000 pixels, which must still load; one more row, 50,010,000, is refused
    // below.
    EXPECT_NO_THROW(LoadWebp(FlatLossless(10000, 5000)));
    struct {
        const char* name;
        FileBytes bytes;
        std::string message;
    } cases[] = {
        {"a row past the budget", FlatLossless(10000, 5001), "Picture too large: 10000 x 5001 pixels"},
        {"the largest the format holds", FlatLossless(16384, 16384), "Picture too large: 16384 x 16384 pixels"},
    };
    for (const auto& c : cases) {
        try {
            LoadWebp(c.bytes);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    // The canvas is one row taller than the first frame, so the message expected below shows that
    // the canvas size is the one reported.
    const FileBytes animation = Animate(10000, 5002, {{FlatLossless(10000, 5001), 0, 0}, {FlatLossless(2, 2), 0, 0}});
    // Outside the try block, as loading the animation must succeed; the refusal is due only when
    // drawing reaches the first frame.
    const std::unique_ptr<PictureDecoder> decoder = LoadWebp(animation);
    Bitmap target;
    target.setSize(10000, 5002);
    try {
        decoder->drawInto(target);
        ADD_FAILURE() << "the animation's first frame was drawn";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Picture too large: 10000 x 5002 pixels");
    }
}

}  // namespace
}  // namespace greyport
