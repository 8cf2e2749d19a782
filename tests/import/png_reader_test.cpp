/*
 * Builds PNG files in memory, damages some of them, and compares the greys they are drawn in with
 * values worked out here by separate arithmetic. The usual path is a recipe and a sample function
 * through MakePng, then byte changes by the png_bytes helpers, then Draw or LoadFailure, which
 * both load and draw. When the damage shows decides the result: before the first row it is an
 * Error and an untouched target, while a file cut further on still gives a picture with white
 * below. Tests that change a chunk find it by its index, so they rely on the order in which the
 * encoder writes chunks.
 */
#include "pipeline/import/png_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "import/earlier_picture.h"
#include "import/exif_bytes.h"
#include "import/png_bytes.h"
#include "platform/error.h"

namespace greyport {
namespace {

using namespace png_bytes;
using test::DrawOverEarlier;
using test::EarlierPicture;
using test::kEarlier;

// The compositing rule, written out as the tests expect it.
int OverWhiteRef(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }
// Adding 1 before the division rounds the mean to the nearest grey: 90, 91, 92 gives 274 / 3 = 91.
// Three equal channels give back their own value, so the grey cases can do without this step.
int GreyRef(int r, int g, int b) { return (r + g + b + 1) / 3; }

// The decoder is a temporary that lives to the end of the return statement, so it outlasts the
// draw. Errors of loading and of drawing both pass through to the caller.
Bitmap Draw(const FileBytes& png) { return DrawOverEarlier(*LoadPng(png)); }

// Covers loading and drawing together, so the text does not tell which of the two threw. Only
// Error is caught; another exception type fails the test itself. A file that draws without
// complaint yields "no failure", which then shows up in the comparison.
std::string LoadFailure(const FileBytes& png) {
    try {
        Draw(png);
    } catch (const Error& e) {
        return e.what();
    }
    return "no failure";
}

// The casts are needed because an int does not convert to a byte inside braces. A PLTE chunk
// stores no alpha, so the 255 does not reach the file; transparency comes from tRNS.
spng_plte_entry Entry(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

// The order matters. MakePng writes only as many entries as the depth can index, so a 1-bit file
// gets just black and red and a 2-bit file the first four, and the expected greys look colours up
// by the same indices.
const std::vector<spng_plte_entry> kPalette = {Entry(0, 0, 0),     Entry(255, 0, 0),   Entry(10, 200, 30),
                                               Entry(90, 91, 92),  Entry(255, 255, 0), Entry(0, 0, 255),
                                               Entry(128, 64, 32), Entry(250, 250, 250)};

// The key is given at the file's own depth, not as an 8-bit grey: GreyKey(1) in a 2-bit picture
// matches sample 1, which would otherwise be drawn as 85.
spng_trns GreyKey(int grey) {
    spng_trns t{};
    t.gray = static_cast<std::uint16_t>(grey);
    return t;
}

spng_trns RgbKey(int r, int g, int b) {
    spng_trns t{};
    t.red = static_cast<std::uint16_t>(r), t.green = static_cast<std::uint16_t>(g), t.blue = static_cast<std::uint16_t>(b);
    return t;
}

// The count starts at zero through the braces and grows with each alpha, so {0, 128, 255} leaves
// three entries. Palette entries past the count have no alpha in the file and are expected to be
// opaque.
spng_trns PaletteAlphas(std::initializer_list<int> alphas) {
    spng_trns t{};
    for (int a : alphas) t.type3_alpha[t.n_type3_entries++] = static_cast<std::uint8_t>(a);
    return t;
}

// The samples are at the depth of the recipe, while the expected grey is on the 0 to 255 scale
// whatever that depth is.
struct Case {
    const char* name;
    PngRecipe recipe;
    Samples samples;
    std::function<int(int x, int y)> grey;  // the grey expected at (x, y)
};

// Every colour type and depth, with and without tRNS, plain and interlaced.
// Pictures of 13 x 11 make every Adam7 pass partial.
std::vector<Case> Cases() {
    using S = std::array<int, 4>;
    const auto grey1 = [](int x, int y) { return S{(x + y) % 2}; };
    // The wrap keeps samples within a byte: 12 * 19 + 10 * 7 = 298 in the last corner becomes 42.
    const auto grey8 = [](int x, int y) { return S{(x * 19 + y * 7) % 256}; };
    const auto rgb8 = [](int x, int y) { return S{x * 19 % 256, y * 23 % 256, (x * y * 5) % 256}; };
    const auto rgba8 = [](int x, int y) { return S{x * 19 % 256, y * 23 % 256, 200, (x * 40 + y * 3) % 256}; };
    // Repeats the formula of rgba8, so the two must change together. Each channel is laid over
    // white before the mean is taken: at (1, 0) the sample 19, 0, 200 with alpha 40 becomes 218,
    // 215, 246, and the grey is 226.
    const auto rgbaGrey = [](int x, int y) {
        const S s = S{x * 19 % 256, y * 23 % 256, 200, (x * 40 + y * 3) % 256};
        return GreyRef(OverWhiteRef(s[0], s[3]), OverWhiteRef(s[1], s[3]), OverWhiteRef(s[2], s[3]));
    };
    // Stays within 0 to 7, the eight entries of kPalette; paletteGrey uses the same formula.
    const auto index = [](int x, int y) { return S{(x + 3 * y) % 8}; };
    const auto paletteGrey = [](int x, int y) {
        const spng_plte_entry& e = kPalette[static_cast<std::size_t>((x + 3 * y) % 8)];
        return GreyRef(e.red, e.green, e.blue);
    };
    const PngRecipe grey = Recipe(13, 11, SPNG_COLOR_TYPE_GRAYSCALE);
    const PngRecipe greyAlpha = Recipe(13, 11, SPNG_COLOR_TYPE_GRAYSCALE_ALPHA);
    const PngRecipe rgb = Recipe(13, 11, SPNG_COLOR_TYPE_TRUECOLOR);
    const PngRecipe rgba = Recipe(13, 11, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA);
    PngRecipe indexed = Recipe(13, 11, SPNG_COLOR_TYPE_INDEXED);
    indexed.palette = kPalette;
    // Takes the recipe by value, so a change made for one case does not leak into the base recipe
    // the other cases start from.
    const auto with = [](PngRecipe r, auto change) {
        change(r);
        return r;
    };
    // Low depths are stretched to the full range, hence the factors 255, 85 and 17 for 1, 2 and 4
    // bits. 16-bit samples keep their high byte, but the tRNS key is compared before that cut:
    // 0x1234 turns white while 0x1235 is drawn as 0x12.
    return {
        {"grey 1 bit", with(grey, [](PngRecipe& r) { r.depth = 1; }), grey1,
         [](int x, int y) { return (x + y) % 2 * 255; }},
        {"grey 2 bits", with(grey, [](PngRecipe& r) { r.depth = 2; }), [](int x, int) { return S{x % 4}; },
         [](int x, int) { return x % 4 * 85; }},
        {"grey 4 bits", with(grey, [](PngRecipe& r) { r.depth = 4; }), [](int x, int y) { return S{(x + y) % 16}; },
         [](int x, int y) { return (x + y) % 16 * 17; }},
        {"grey 8 bits", grey, grey8, [&](int x, int y) { return grey8(x, y)[0]; }},
        {"grey 16 bits by the high byte", with(grey, [](PngRecipe& r) { r.depth = 16; }),
         [](int x, int y) { return S{x * 5000 + y * 255}; }, [](int x, int y) { return (x * 5000 + y * 255) >> 8; }},
        {"grey 8 bits, tRNS grey is white", with(grey, [](PngRecipe& r) { r.trns = GreyKey(57); }),
         [](int x, int) { return S{x % 2 ? 57 : 58}; }, [](int x, int) { return x % 2 ? 255 : 58; }},
        {"grey 2 bits, tRNS grey is white", with(grey, [](PngRecipe& r) { r.depth = 2, r.trns = GreyKey(1); }),
         [](int x, int) { return S{x % 4}; }, [](int x, int) { return x % 4 == 1 ? 255 : x % 4 * 85; }},
        {"grey 16 bits, tRNS compares all 16 bits",
         with(grey, [](PngRecipe& r) { r.depth = 16, r.trns = GreyKey(0x1234); }),
         [](int x, int) { return S{x % 2 ? 0x1234 : 0x1235}; }, [](int x, int) { return x % 2 ? 255 : 0x12; }},
        {"grey and alpha 8 bits", greyAlpha, [](int x, int y) { return S{x * 19, y * 25}; },
         [](int x, int y) { return OverWhiteRef(x * 19, y * 25); }},
        {"grey and alpha 16 bits by the high bytes", with(greyAlpha, [](PngRecipe& r) { r.depth = 16; }),
         [](int x, int y) { return S{x * 5000 + 0xFF, y * 6000 + 0x80}; },
         [](int x, int y) { return OverWhiteRef((x * 5000 + 0xFF) >> 8, (y * 6000 + 0x80) >> 8); }},
        {"RGB 8 bits", rgb, rgb8, [&](int x, int y) { return GreyRef(rgb8(x, y)[0], rgb8(x, y)[1], rgb8(x, y)[2]); }},
        {"RGB 16 bits by the high bytes", with(rgb, [](PngRecipe& r) { r.depth = 16; }),
         [](int x, int y) { return S{x * 5000 + 0xFF, y * 6000 + 0xFF, 0x8000}; },
         [](int x, int y) { return GreyRef((x * 5000 + 0xFF) >> 8, (y * 6000 + 0xFF) >> 8, 0x80); }},
        {"RGB 8 bits, tRNS colour is white", with(rgb, [](PngRecipe& r) { r.trns = RgbKey(10, 20, 30); }),
         [](int x, int) { return x % 2 ? S{10, 20, 30} : S{10, 20, 31}; },
         [](int x, int) { return x % 2 ? 255 : GreyRef(10, 20, 31); }},
        {"RGB 16 bits, tRNS compares all 16 bits",
         with(rgb, [](PngRecipe& r) { r.depth = 16, r.trns = RgbKey(0x1001, 0x2002, 0x3003); }),
         [](int x, int) { return x % 2 ? S{0x1001, 0x2002, 0x3003} : S{0x1001, 0x2002, 0x3004}; },
         [](int x, int) { return x % 2 ? 255 : GreyRef(0x10, 0x20, 0x30); }},
        {"RGBA 8 bits", rgba, rgba8, rgbaGrey},
        {"RGBA 16 bits by the high bytes", with(rgba, [](PngRecipe& r) { r.depth = 16; }),
         [&](int x, int y) {
             // The low bytes are filled while the expected grey stays that of the 8-bit sample, so
             // rounding instead of cutting would show: 19 << 8 | 0xFF is 5119, whose high byte is
             // 19 but which scales to nearly 20.
             const S s = rgba8(x, y);
             return S{s[0] << 8 | 0xFF, s[1] << 8 | 0x7F, s[2] << 8, s[3] << 8 | 0xFF};
         },
         rgbaGrey},
        {"palette 1 bit", with(indexed, [](PngRecipe& r) { r.depth = 1; }), grey1,
         [](int x, int y) { return (x + y) % 2 ? GreyRef(255, 0, 0) : 0; }},
        {"palette 2 bits", with(indexed, [](PngRecipe& r) { r.depth = 2; }), [](int x, int) { return S{x % 4}; },
         [](int x, int) {
             const spng_plte_entry& e = kPalette[static_cast<std::size_t>(x % 4)];
             return GreyRef(e.red, e.green, e.blue);
         }},
        {"palette 4 bits", with(indexed, [](PngRecipe& r) { r.depth = 4; }), index, paletteGrey},
        {"palette 8 bits", indexed, index, paletteGrey},
        {"palette with tRNS alphas, later entries opaque",
         with(indexed, [](PngRecipe& r) { r.trns = PaletteAlphas({0, 128, 255}); }), index,
         [&](int x, int y) {
             // Index 0 is fully transparent, so its black becomes white. Index 1 is red at alpha
             // 128: the channels become 255, 127, 127 and the grey 170. Index 2 is opaque by its
             // listed 255, and 3 to 7 because the list has ended.
             const int i = (x + 3 * y) % 8;
             const spng_plte_entry& e = kPalette[static_cast<std::size_t>(i)];
             const int a = i == 0 ? 0 : i == 1 ? 128 : 255;
             return GreyRef(OverWhiteRef(e.red, a), OverWhiteRef(e.green, a), OverWhiteRef(e.blue, a));
         }},
        {"interlaced grey 1 bit", with(grey, [](PngRecipe& r) { r.depth = 1, r.interlaced = true; }), grey1,
         [](int x, int y) { return (x + y) % 2 * 255; }},
        {"interlaced palette 4 bits", with(indexed, [](PngRecipe& r) { r.depth = 4, r.interlaced = true; }), index,
         paletteGrey},
        {"interlaced RGB 8 bits", with(rgb, [](PngRecipe& r) { r.interlaced = true; }), rgb8,
         [&](int x, int y) { return GreyRef(rgb8(x, y)[0], rgb8(x, y)[1], rgb8(x, y)[2]); }},
        {"interlaced RGBA 16 bits", with(rgba, [](PngRecipe& r) { r.depth = 16, r.interlaced = true; }),
         [&](int x, int y) {
             const S s = rgba8(x, y);
             return S{s[0] << 8, s[1] << 8, s[2] << 8, s[3] << 8};
         },
         rgbaGrey},
        {"interlaced 1 x 1", with(rgb, [](PngRecipe& r) { r.width = 1, r.height = 1, r.interlaced = true; }),
         [](int, int) { return S{30, 60, 90}; }, [](int, int) { return 60; }},
    };
}

TEST(PngReader, EveryColourTypeAndDepthBecomesGreysOverWhite) {
    for (const Case& c : Cases()) {
        const Bitmap picture = Draw(MakePng(c.recipe, c.samples));
        // The size is checked first because the loops below run over the recipe's size. A failed
        // ASSERT leaves the test, so later cases are not run after the first mismatch.
        ASSERT_EQ(picture.width(), c.recipe.width) << c.name;
        ASSERT_EQ(picture.height(), c.recipe.height) << c.name;
        for (int y = 0; y < c.recipe.height; ++y)
            for (int x = 0; x < c.recipe.width; ++x) ASSERT_EQ(picture.pixel(x, y), c.grey(x, y)) << c.name << " at " << x << "," << y;
    }
}

TEST(PngReader, HalfTransparentBlackIsMidGreyRoundedDown) {
    // (0 * 128 + 255 * 127 + 127) / 255 = 127.
    const FileBytes png = MakePng(Recipe(1, 1, SPNG_COLOR_TYPE_GRAYSCALE_ALPHA),
                                  [](int, int) { return std::array<int, 4>{0, 128}; });
    EXPECT_EQ(Draw(png).pixel(0, 0), 127);
}

// Noise, so that the pixel data stays large and spans many reads of the decoder.
FileBytes TallRgb() {
    return MakePng(Recipe(64, 400), [](int x, int y) {
        // Unsigned products wrap by definition, where signed ones would be undefined on overflow.
        // The top three bytes of the hash become r, g and b. Nothing here is random, so each call
        // gives the same picture.
        const std::uint32_t h = (static_cast<std::uint32_t>(x) * 2654435761u) ^ (static_cast<std::uint32_t>(y) * 40503u * 977u);
        return std::array<int, 4>{static_cast<int>(h >> 24), static_cast<int>(h >> 16 & 255), static_cast<int>(h >> 8 & 255)};
    });
}

TEST(PngReader, CutFileKeepsTheRowsDecodedAndLeavesTheRestWhite) {
    // With a single IDAT the cut falls inside the only pixel chunk, whose checksum is then never
    // reached; its decoded rows must be kept all the same.
    for (const bool oneIdat : {false, true}) {
        const FileBytes whole = oneIdat ? WithOneIdat(TallRgb()) : TallRgb();
        const Bitmap full = Draw(whole);
        const Bitmap cut = Draw(FileBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)));
        // Counts the leading rows whose first and last pixels agree with the whole picture. Half
        // the bytes of evenly noisy data hold about half of the 400 rows, and the bounds of 100
        // and 300 leave a wide margin around that.
        int kept = 0;
        while (kept < 400 && cut.pixel(0, kept) == full.pixel(0, kept) && cut.pixel(63, kept) == full.pixel(63, kept)) ++kept;
        EXPECT_GT(kept, 100) << oneIdat;
        EXPECT_LT(kept, 300) << oneIdat;
        // Row "kept" is the first that differs and is left out, which allows for one row between
        // the decoded ones and the white.
        for (int y = kept + 1; y < 400; ++y)
            for (int x = 0; x < 64; ++x) ASSERT_EQ(cut.pixel(x, y), 255) << oneIdat << " " << x << "," << y;
    }
}

TEST(PngReader, DataPastThePictureIsNotRead) {
    // Ten rows of data behind a header that claims five: five rows come out.
    const FileBytes png = MakePng(Recipe(8, 10), [](int x, int y) { return std::array<int, 4>{x * 30, y * 20, 0}; });
    const Bitmap picture = Draw(WithClaimedSize(png, 8, 5));
    ASSERT_EQ(picture.height(), 5);
    // The last pixel of the fifth row: 7 * 30 = 210 and 4 * 20 = 80, so the grey is 291 / 3 = 97.
    EXPECT_EQ(picture.pixel(7, 4), GreyRef(210, 80, 0));
}

// Text chunks say nothing about the pixels, however many a file holds.
TEST(PngReader, ThousandsOfTextChunksAreNoReasonToRefuse) {
    const FileBytes png = MakePng(Recipe(4, 2), [](int x, int y) { return std::array<int, 4>{x * 60, y * 90, 30}; });
    ASSERT_EQ(ChunksOf(png)[1].type, "IDAT");
    // Index 1 puts the texts between the header and the pixel data; the last index is the closing
    // IEND chunk, so there they follow the pixels. Each text chunk takes 37 bytes, so a case adds
    // 111000 bytes.
    const struct {
        const char* name;
        FileBytes bytes;
    } cases[] = {
        {"before the pixels", WithTexts(png, 1, 3000)},
        {"after the pixels", WithTexts(png, ChunksOf(png).size() - 1, 3000)},
    };
    for (const auto& c : cases) {
        const Bitmap picture = Draw(c.bytes);
        EXPECT_EQ(picture.pixel(3, 1), GreyRef(180, 90, 30)) << c.name;
    }
}

// An eXIf chunk says only how the picture is turned: one that is empty or
// cannot be read says nothing, and the picture is read as stored.
TEST(PngReader, AnUnreadableOrientationBlockMeansNoOrientation) {
    const FileBytes png = MakePng(Recipe(4, 2), [](int x, int y) { return std::array<int, 4>{x * 60, y * 90, 30}; });
    ASSERT_EQ(ChunksOf(png)[1].type, "IDAT");
    // Orientation 6 differs from the 1 expected below, so a value taken from a damaged block would
    // be noticed. The block must have at least 20 bytes for the case that is cut short.
    const std::vector<std::uint8_t> turned = exif_bytes::Orientation(6);
    FileBytes badCrc = WithChunk(png, 1, "eXIf", turned);
    // The new chunk now has index 1 itself. Its checksum starts after the 8 bytes of length and
    // type and the data, and one flipped bit is enough to make it wrong.
    badCrc[ChunksOf(badCrc)[1].offset + 8 + turned.size()] ^= 1;
    const struct {
        const char* name;
        FileBytes bytes;
    } cases[] = {
        {"empty", WithChunk(png, 1, "eXIf", {})},
        {"one byte", WithChunk(png, 1, "eXIf", {'M'})},
        {"a header alone", WithChunk(png, 1, "eXIf", {'M', 'M', 0, 42})},
        {"not EXIF", WithChunk(png, 1, "eXIf", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'})},
        {"EXIF cut short", WithChunk(png, 1, "eXIf", std::vector<std::uint8_t>(turned.begin(), turned.begin() + 20))},
        {"a damaged checksum", badCrc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<PictureDecoder> decoder;
        EXPECT_NO_THROW(decoder = LoadPng(c.bytes));
        // EXPECT_NO_THROW carries on after a failure, and the pointer is then still null. Skipping
        // the rest lets the other cases run.
        if (!decoder) continue;
        EXPECT_EQ(decoder->notes().orientation, 1);
        EXPECT_EQ(DrawOverEarlier(*decoder).pixel(3, 1), GreyRef(180, 90, 30));
    }
}

TEST(PngReader, DamageBeforeTheFirstRowFailsWithTheDecodersMessage) {
    PngRecipe recipe = Recipe(8, 4, SPNG_COLOR_TYPE_INDEXED);
    recipe.palette = kPalette;
    const FileBytes png = MakePng(recipe, [](int x, int) { return std::array<int, 4>{x}; });
    const std::vector<Chunk> chunks = ChunksOf(png);
    // Offsets taken from the intact file also hold in the copies below, since those change bytes
    // in place and never a length.
    const Chunk plte = chunks[1], idat = chunks[2];
    ASSERT_EQ(plte.type, "PLTE");
    ASSERT_EQ(idat.type, "IDAT");
    FileBytes badSignature = png;
    badSignature[1] = 'X';
    FileBytes badIhdrCrc = png;
    // Byte 29 is the first of the header's checksum: 8 of signature, 8 of length and type, 13 of
    // data.
    badIhdrCrc[29] ^= 1;
    FileBytes badPlteCrc = png;
    badPlteCrc[plte.offset + 8 + plte.length] ^= 1;
    FileBytes badZlib = png;
    // The first two data bytes are the zlib header, which read as one number must be a multiple of
    // 31. Inverting both gives 65535 minus that number, which always leaves a remainder of 1.
    badZlib[idat.offset + 8] ^= 0xFF;
    badZlib[idat.offset + 9] ^= 0xFF;
    // With the checksum made right again, the damage is met by the inflater; otherwise the message
    // would be the one about the checksum.
    FixCrc(badZlib, idat);
    struct {
        const char* name;
        FileBytes bytes;
        std::string message;
    } cases[] = {
        {"empty", {}, "PNG error: end of stream"},
        {"cut in the header", FileBytes(png.begin(), png.begin() + 20), "PNG error: end of stream"},
        {"signature", badSignature, "PNG error: invalid signature"},
        {"IHDR checksum", badIhdrCrc, "PNG error: invalid chunk checksum"},
        {"PLTE checksum", badPlteCrc, "PNG error: invalid chunk checksum"},
        {"zlib header", badZlib, "PNG error: IDAT stream error"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadFailure(c.bytes), c.message) << c.name;
}

TEST(PngReader, FailedDrawLeavesTheTargetAsItWas) {
    for (const bool interlaced : {false, true}) {
        PngRecipe recipe = Recipe(9, 7);
        recipe.interlaced = interlaced;
        FileBytes png = MakePng(recipe, [](int x, int y) { return std::array<int, 4>{x, y, 0}; });
        // A truecolour recipe without a palette has its pixel data right behind the header.
        const Chunk idat = ChunksOf(png)[1];
        png[idat.offset + 8] ^= 0xFF;  // no zlib stream
        png[idat.offset + 9] ^= 0xFF;
        FixCrc(png, idat);
        // Loading stands outside EXPECT_THROW: it has to succeed here, and the error is due only
        // when drawing.
        const auto decoder = LoadPng(png);
        Bitmap target = EarlierPicture(9, 7);
        EXPECT_THROW(decoder->drawInto(target), Error) << interlaced;
        // Checks every pixel, so even a target cleared to white before the failure would be
        // caught.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) ASSERT_EQ(target.pixel(x, y), kEarlier) << interlaced << " " << x << "," << y;
    }
}

TEST(PngReader, DrawnTwiceGivesTheSamePicture) {
    const auto decoder = LoadPng(TallRgb());
    Bitmap first, second;
    first.setSize(64, 400);
    second.setSize(64, 400);
    // The second draw has to begin again at the first row, whatever state the first one left in
    // the decoder.
    decoder->drawInto(first);
    decoder->drawInto(second);
    // Compares 64 bytes, one per pixel of the width. Every seventh row is enough of a sample, and
    // the last one, 399, is among them.
    for (int y = 0; y < 400; y += 7) EXPECT_EQ(std::memcmp(first.ScanLine(y), second.ScanLine(y), 64), 0) << y;
}

}  // namespace
}  // namespace greyport
