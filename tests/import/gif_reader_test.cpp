/*
 * Runs GIFs written in memory by GifBuilder through LoadGif, which throws an Error for a file it
 * refuses and otherwise returns a decoder with the screen's size, and through drawInto, which
 * paints the first image over an existing picture. Draw does both steps on a target holding the
 * earlier picture's grey, and GridOf turns the result into strings, so untouched pixels show as
 * dots. LoadError stops after loading, which keeps refusals at load time apart from errors that
 * appear only in drawing. Larger pictures are compared pixel by pixel through PixelsOf.
 */
#include "pipeline/import/gif_reader.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "greys.h"
#include "import/earlier_picture.h"
#include "import/gif_bytes.h"
#include "platform/error.h"

namespace greyport {
namespace {

using namespace gif_bytes;
using test::EarlierPicture;
using test::GreyRamp;
using test::kEarlier;
using test::PixelsOf;
using Grid = std::vector<std::string>;

// Colour index k draws as grey kGrey[k]; the target starts as kEarlier, the
// earlier picture's pixels that transparency and uncovered parts must keep.
const Palette kGreys = {{0, 0, 0}, {90, 90, 90}, {200, 200, 200}, {255, 255, 255}};
// Must match kGreys entry for entry, since GridOf finds a colour index by looking up its grey
// here. The values must also differ from each other and from kEarlier, or a pixel would read as
// the wrong character.
constexpr int kGrey[] = {0, 90, 200, 255};

Bitmap Draw(const Bytes& gif) { return test::DrawOverEarlier(*LoadGif(gif)); }

// Each pixel as the digit of the colour index whose grey it holds, "." for
// the earlier picture's grey.
Grid GridOf(const Bitmap& b) {
    // A picture of width 0 still gets one empty string per row, so a 0 x 2 screen equals {"", ""}.
    Grid grid;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const int v = b.pixel(x, y);
            // Stays for a grey that is neither kEarlier nor in kGrey, so a wrong colour shows up
            // in the failed comparison.
            char c = '?';
            if (v == kEarlier) c = '.';
            for (int k = 0; k < 4; ++k)
                if (v == kGrey[k]) c = static_cast<char>('0' + k);
            row += c;
        }
        grid.push_back(row);
    }
    return grid;
}

// The builder comes in by value with whatever the case put before the image, and the bytes are
// copied out before it is destroyed.
Bytes TwoByTwo(GifBuilder gif) { return gif.image(Image(2, 2, {0, 1, 2, 3})).trailer().bytes(); }

// n may be at most the size of bytes, as the range is taken from plain iterators.
Bytes Prefix(const Bytes& bytes, std::size_t n) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)};
}

// "(loaded)" stands for success, so one table can list accepted files beside refused ones. An
// exception other than Error passes through and fails the test.
std::string LoadError(const Bytes& gif) {
    try {
        LoadGif(gif);
    } catch (const Error& e) {
        return e.what();
    }
    return "(loaded)";
}

TEST(GifReader, RefusesBadFilesWithTheirMessages) {
    const Bytes good = TwoByTwo(GifBuilder(2, 2, kGreys));  // header 6, screen 7, colours 12, image from 25
    // The single pixel takes 2 bytes of codes; with the code size, block length and terminator
    // that makes 5 bytes behind the colour table. Cutting off 6 therefore reaches the table's last
    // byte.
    const Bytes withLocal = GifBuilder(2, 2).image(Image(1, 1, {0}).colours(kGreys)).bytes();
    // At code size 2, code 4 clears, 5 ends and 6 is the first free entry. After the clear and the
    // literal 1 the table can grow only to 6, so 7 names an entry that does not exist yet.
    const Image corrupt = Image(2, 2).codedAs(PackCodes({4, 1, 7}, 3));
    // 16384 x 16384 is exactly 2^28 and still loads, so the limit is inclusive. Corrupt codes in a
    // second image are refused although only the first is drawn, so loading has to go through the
    // codes of later images too.
    const struct {
        const char* name;
        Bytes gif;
        std::string message;
    } cases[] = {
        {"no signature", TwoByTwo(GifBuilder(2, 2, kGreys, "GIX89a")), "Invalid GIF signature"},
        {"empty file", {}, "Premature end of data"},
        {"ends in the header", Prefix(good, 5), "Premature end of data"},
        {"ends in the screen descriptor", Prefix(good, 12), "Premature end of data"},
        {"ends in the global colour table", Prefix(good, 24), "Premature end of data"},
        {"ends in the image descriptor", Prefix(good, 30), "Premature end of data"},
        {"ends in the local colour table", Prefix(withLocal, withLocal.size() - 6), "Premature end of data"},
        {"unknown extension", GifBuilder(2, 2, kGreys).extension(0x02, {1}).trailer().bytes(),
         "Unknown extension type"},
        {"unknown extension after the first image",
         GifBuilder(2, 2, kGreys).image(Image(1, 1, {0})).extension(0x80, {}).bytes(), "Unknown extension type"},
        {"code past the next free entry", GifBuilder(2, 2, kGreys).image(corrupt).bytes(),
         "Circular decoder table entry"},
        {"table code right after a clear",
         GifBuilder(2, 2, kGreys).image(Image(2, 2).codedAs(PackCodes({4, 6}, 3))).bytes(),
         "Circular decoder table entry"},
        {"corrupt table in a later image", GifBuilder(2, 2, kGreys).image(Image(1, 1, {0})).image(corrupt).bytes(),
         "Circular decoder table entry"},
        {"image larger than 2^28 pixels", GifBuilder(1, 1, kGreys).image(Image(65535, 65535).codedAs({})).bytes(),
         "Picture too large: 65535 x 65535 pixels"},
        {"image of exactly 2^28 pixels with almost no data",
         GifBuilder(1, 1, kGreys).image(Image(16384, 16384).codedAs(PackCodes({4, 1, 5}, 3))).bytes(), "(loaded)"},
        {"image of size 0 on a huge screen", GifBuilder(65535, 65535, kGreys).image(Image(0, 0).codedAs({})).bytes(),
         "Picture too large: 65535 x 65535 pixels"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadError(c.gif), c.message) << c.name;
}

TEST(GifReader, ToleratesWhatTheFormatLeavesLoose) {
    // Ends right behind the image's closing block, without the 0x3B that TwoByTwo appends.
    const Bytes image = GifBuilder(2, 2, kGreys).image(Image(2, 2, {0, 1, 2, 3})).bytes();
    // Behind the stray 0x00 stands an image separator without a descriptor, and the trailing
    // comment announces 9 bytes but holds one. Neither may spoil the image already read.
    const struct {
        const char* name;
        Bytes gif;
    } cases[] = {
        {"version not checked", TwoByTwo(GifBuilder(2, 2, kGreys, "GIF00z"))},
        {"no trailer", image},
        {"a stray byte where a block should start",
         GifBuilder(2, 2, kGreys).image(Image(2, 2, {0, 1, 2, 3})).raw({0x00, 0x2C}).bytes()},
        {"every GIF89a extension kind", TwoByTwo(GifBuilder(2, 2, kGreys)
                                                     .extension(0x01, Bytes(13, 0))
                                                     .extension(0xFE, {'h', 'i'})
                                                     .extension(0xFF, Bytes(11, 'A'))
                                                     .graphicControl(-1))},
        {"file ends inside a trailing extension",
         GifBuilder(2, 2, kGreys).image(Image(2, 2, {0, 1, 2, 3})).raw({0x21, 0xFE, 9, 'x'}).bytes()},
        {"file ends after an extension label",
         GifBuilder(2, 2, kGreys).image(Image(2, 2, {0, 1, 2, 3})).raw({0x21}).bytes()},
    };
    for (const auto& c : cases) EXPECT_EQ(GridOf(Draw(c.gif)), (Grid{"01", "23"})) << c.name;
}

TEST(GifReader, DrawsTheFirstImageInPlace) {
    // The same four greys backwards: indices 0 and 1 come out as "3" and "2" when the local table
    // is used, and as "01" if the global one were.
    const Palette reversed = {{255, 255, 255}, {200, 200, 200}, {90, 90, 90}, {0, 0, 0}};
    // Codes 4 (clear), 2, 2, 5 (end): two pixels of colour 2, then the data stops.
    const Bytes twoPixels = PackCodes({4, 2, 2, 5}, 3);
    // Codes 4, 3, 1 in two bytes; the cut leaves the first byte: colour 3 and part of a code.
    const Bytes cutInData =
        GifBuilder(2, 2, kGreys).graphicControl(2).image(Image(2, 2).codedAs(PackCodes({4, 3, 1}, 3))).bytes();
    // Missing pixels take colour 0, or stay as they were if the graphic control names any
    // transparent colour, even one the data never uses. In the interlaced case the rows of a 1 x 4
    // image are coded in the order 0, 2, 1, 3, so the pixels 2 and 1 land in rows 0 and 2 and the
    // other two rows are filled with 0.
    const struct {
        const char* name;
        Bytes gif;
        Grid grid;
    } cases[] = {
        {"image covering part of the screen",
         GifBuilder(4, 3, kGreys).image(Image(2, 1, {0, 1}).at(1, 1)).bytes(),
         {"....", ".01.", "...."}},
        {"image reaching past the screen",
         GifBuilder(3, 2, kGreys).image(Image(2, 2, {1, 2, 3, 0}).at(2, 1)).bytes(),
         {"...", "..1"}},
        {"image outside the screen", GifBuilder(2, 1, kGreys).image(Image(1, 1, {1}).at(5, 0)).bytes(), {".."}},
        {"screen without width", GifBuilder(0, 2, kGreys).image(Image(1, 1, {1}).at(3, 1)).bytes(), {"", ""}},
        {"width 0 takes the screen's width",
         GifBuilder(3, 2, kGreys).image(Image(0, 1, {0, 1, 2})).bytes(),
         {"012", "..."}},
        {"height 0 takes the screen's height",
         GifBuilder(2, 2, kGreys).image(Image(1, 0, {3, 1})).bytes(),
         {"3.", "1."}},
        {"transparent colour keeps the earlier picture",
         GifBuilder(2, 2, kGreys).graphicControl(1).image(Image(2, 2, {0, 1, 1, 2})).bytes(),
         {"0.", ".2"}},
        {"the last graphic control before the image holds",
         GifBuilder(2, 1, kGreys).graphicControl(1).graphicControl(-1).image(Image(2, 1, {0, 1})).bytes(),
         {"01"}},
        {"plain text uses up the graphic control",
         GifBuilder(2, 1, kGreys).graphicControl(1).extension(0x01, Bytes(13, 0)).image(Image(2, 1, {0, 1})).bytes(),
         {"01"}},
        {"local colours over global ones",
         GifBuilder(2, 1, kGreys).image(Image(2, 1, {0, 1}).colours(reversed)).bytes(),
         {"32"}},
        {"only the first of several images",
         GifBuilder(2, 1, kGreys)
             .image(Image(2, 1, {0, 1}))
             .graphicControl(0)
             .image(Image(1, 1, {3}).at(1, 0))
             .trailer()
             .bytes(),
         {"01"}},
        {"data ending early: the rest colour 0",
         GifBuilder(3, 2, kGreys).image(Image(3, 2).codedAs(twoPixels)).bytes(),
         {"220", "000"}},
        {"data ending early: the rest transparent",
         GifBuilder(3, 2, kGreys).graphicControl(3).image(Image(3, 2).codedAs(twoPixels)).bytes(),
         {"22.", "..."}},
        {"file ending inside the data", Prefix(cutInData, cutInData.size() - 2), {"3.", ".."}},
        {"interlaced data ending early: later passes missing",
         GifBuilder(1, 4, kGreys).image(Image(1, 4).interlace().codedAs(PackCodes({4, 2, 1, 5}, 3))).bytes(),
         {"2", "0", "1", "0"}},
        {"no data at all", GifBuilder(2, 1, kGreys).raw({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0}).bytes(), {"00"}},
        {"no image", GifBuilder(3, 1, kGreys).extension(0xFE, {'x'}).trailer().bytes(), {"..."}},
    };
    for (const auto& c : cases) EXPECT_EQ(GridOf(Draw(c.gif)), c.grid) << c.name;
}

// Data that ends before the image's last pixel is told by the row it broke
// in; whole data tells nothing.
TEST(GifReader, TellsTheRowItsDataBrokeIn) {
    const Bytes twoPixels = PackCodes({4, 2, 2, 5}, 3);
    // The row is counted on the target, not within the image: the two pixels leave the image's row
    // 0 unfinished, which is row 2 once the image is placed at top 2.
    const struct {
        const char* name;
        Bytes gif;
        std::optional<int> row;
    } cases[] = {
        {"whole", GifBuilder(3, 2, kGreys).image(Image(3, 2, {0, 1, 2, 2, 1, 0})).bytes(), std::nullopt},
        {"two pixels of six", GifBuilder(3, 2, kGreys).image(Image(3, 2).codedAs(twoPixels)).bytes(), 0},
        {"placed lower", GifBuilder(3, 4, kGreys).image(Image(3, 2).at(0, 2).codedAs(twoPixels)).bytes(), 2},
        {"no data at all", GifBuilder(2, 1, kGreys).raw({0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0}).bytes(), 0},
    };
    for (const auto& c : cases) {
        const auto decoder = LoadGif(c.gif);
        Bitmap target = EarlierPicture(decoder->width(), decoder->height());
        EXPECT_EQ(decoder->drawInto(target), c.row) << c.name;
    }
}

TEST(GifReader, MatchesEachColourToItsGrey) {
    // Index 5 lies past the four-entry table and draws black.
    const Palette colours = {{10, 20, 31}, {255, 0, 0}, {0, 1, 2}};
    // Index 5 needs code size 3, because at size 2 code 5 is the end code and could not stand for
    // a pixel.
    const Bytes gif = GifBuilder(4, 1, colours).image(Image(4, 1, {0, 1, 2, 5}).codeSize(3)).bytes();
    const Bitmap b = Draw(gif);
    // The greys fit the plain mean of the three channels: 61 / 3 gives 20 and 255 / 3 gives 85,
    // where a weighting by brightness would turn pure red into about 76.
    EXPECT_EQ((std::vector<int>{b.pixel(0, 0), b.pixel(1, 0), b.pixel(2, 0), b.pixel(3, 0)}),
              (std::vector<int>{20, 85, 1, 0}));
}

TEST(GifReader, DecodesAPublishedCodeStream) {
    // The widely used 10 x 10 three-colour teaching example: its LZW bytes
    // come from another writer, so they check the code widths independently.
    const Bytes coded = {0x8C, 0x2D, 0x99, 0x87, 0x2A, 0x1C, 0xDC, 0x33, 0xA0, 0x02, 0x75,
                         0xEC, 0x95, 0xFA, 0xA8, 0xDE, 0x60, 0x8C, 0x04, 0x91, 0x4C, 0x01};
    // codedAs puts the bytes into sub-blocks as they are, past LzwEncode. The default code size of
    // 2 applies, so the codes start at 3 bits.
    const Bytes gif = GifBuilder(10, 10, kGreys).image(Image(10, 10).codedAs(coded)).trailer().bytes();
    EXPECT_EQ(GridOf(Draw(gif)), (Grid{"1111122222", "1111122222", "1111122222", "1110000222", "1110000222",
                                       "2220000111", "2220000111", "2222211111", "2222211111", "2222211111"}));
}



TEST(GifReader, InterlacedRowsLandInPlace) {
    // Small heights leave passes empty: the second pass starts at row 4 and has no rows below
    // height 5, the third starts at row 2 and needs height 3.
    for (const int height : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17, 30}) {
        Bytes pixels;
        for (int y = 0; y < height; ++y)
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(100 + y)});
        // Values run to 29 in the left column and from 100 to 129 in the right, so no two pixels
        // are equal and a misplaced row cannot go unnoticed. They need code size 8.
        const Image image = Image(2, height, pixels).interlace().codeSize(8);
        EXPECT_EQ(PixelsOf(Draw(GifBuilder(2, height, GreyRamp(256)).image(image).bytes())), pixels)
            << "height " << height;
    }
}

TEST(GifReader, FollowsTheCodeTableThroughAllWidths) {
    // Enough varied pixels to fill the 4096-entry table several times, once
    // with a clear code at each fill and once with the full table used on.
    Bytes pixels(300 * 200);
    // A fixed seed with wrapping unsigned arithmetic gives the same pixels in every run.
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // Runs of 7 equal pixels let the table build longer strings, while noise on about one
        // pixel in five keeps new ones coming. The mask wraps the sum into a byte: without noise,
        // pixel 1800 gives 257 and is stored as 1.
        pixels[i] = static_cast<std::uint8_t>((i / 7 + ((seed >> 16) % 5 == 0 ? seed >> 24 : 0)) & 0xFF);
    }
    for (const bool clearWhenFull : {true, false}) {
        Image image = Image(300, 200, pixels).codeSize(8);
        if (!clearWhenFull) image.keepFullTable();
        EXPECT_EQ(PixelsOf(Draw(GifBuilder(300, 200, GreyRamp(256)).image(image).bytes())), pixels)
            << "clear when full: " << clearWhenFull;
    }
}

TEST(GifReader, MissingColourTableFailsOnlyWhenDrawn) {
    // Loading stays outside the try, so an Error thrown here already would fail the test instead
    // of being taken for the expected one.
    const auto decoder = LoadGif(GifBuilder(2, 1).image(Image(2, 1, {0, 1})).bytes());
    Bitmap target = EarlierPicture(2, 1);
    try {
        decoder->drawInto(target);
        FAIL() << "drawn without colours";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No global or local color table defined");
    }
}

TEST(GifReader, ReportsTheLogicalScreenAsItsSize) {
    // The 1 x 1 image differs from the screen in both directions, so its size cannot pass for the
    // screen's. A width of 300 needs both bytes of its field; the low one alone would read as 44.
    const auto decoder = LoadGif(GifBuilder(300, 7, kGreys).image(Image(1, 1, {0})).bytes());
    EXPECT_EQ(decoder->width(), 300);
    EXPECT_EQ(decoder->height(), 7);
}

}  // namespace
}  // namespace greyport
