#include "pipeline/import/jpeg_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "import/jpeg_fixtures.h"
#include "platform/error.h"

namespace greyport {
namespace {

using testing::JpegKind;
using testing::JpegRecipe;
using testing::MakeJpeg;
using Samples4 = std::array<std::uint8_t, 4>;

// A picture with smooth ramps and hard colour edges: red, green and blue
// ramps side by side over a falling brightness, so every channel matters.
Samples4 Scene(int x, int y) {
    const auto v = static_cast<std::uint8_t>(255 - y * 3);
    const auto ramp = static_cast<std::uint8_t>(x * 5);
    switch (x / 16) {
    case 0: return {v, ramp, 0, 255};
    case 1: return {0, v, ramp, 255};
    default: return {ramp, 0, v, 255};
    }
}

int SceneGrey(int x, int y) {
    const Samples4 s = Scene(x, y);
    return GreyOf({s[0], s[1], s[2]});
}

// Reads a JPEG the way the import must: libjpeg at 1/1 with the float DCT,
// block smoothing and fancy upsampling; colour as RGB made grey by the
// rounded mean; grey through one-pass quantization to 236 greys with
// Floyd-Steinberg dithering. Used to check that the reader gives exactly
// what libjpeg gives with those settings.
// Reduced, libjpeg scales by 1/reduction inside its inverse DCT.
std::vector<int> LibjpegGreys(const FileBytes& bytes, unsigned reduction = 1) {
    jpeg_decompress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    err.emit_message = [](j_common_ptr, int) {};  // a cut file's warnings
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&c, TRUE);
    c.scale_denom = reduction;
    c.dct_method = JDCT_FLOAT;
    c.do_block_smoothing = TRUE;
    c.do_fancy_upsampling = TRUE;
    const bool grey = c.jpeg_color_space == JCS_GRAYSCALE;
    if (grey) {
        c.quantize_colors = TRUE;
        c.desired_number_of_colors = 236;
        c.dither_mode = JDITHER_FS;
        c.two_pass_quantize = FALSE;
    } else {
        c.out_color_space = JCS_RGB;
    }
    jpeg_start_decompress(&c);
    std::vector<int> greys;
    std::vector<JSAMPLE> row(c.output_width * static_cast<JDIMENSION>(c.output_components));
    while (c.output_scanline < c.output_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&c, rows, 1);
        for (JDIMENSION x = 0; x < c.output_width; ++x)
            greys.push_back(grey ? c.colormap[0][row[x]] : GreyOf({row[3 * x], row[3 * x + 1], row[3 * x + 2]}));
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return greys;
}

Bitmap Draw(const FileBytes& bytes, int reduction = 1) {
    const auto decoder = LoadJpeg(bytes);
    if (reduction > 1) decoder->reduce(reduction);
    Bitmap target;
    target.setSize(decoder->width(), decoder->height());
    decoder->drawInto(target);
    return target;
}

// Throws unless the decoder fails at the named stage with the message.
void ExpectFailure(const FileBytes& bytes, bool whileDrawing, const std::string& message) {
    std::unique_ptr<PictureDecoder> decoder;
    try {
        decoder = LoadJpeg(bytes);
    } catch (const Error& e) {
        EXPECT_FALSE(whileDrawing) << "failed while loading: " << e.what();
        EXPECT_EQ(e.what(), message);
        return;
    }
    ASSERT_TRUE(whileDrawing) << "loaded";
    Bitmap target;
    target.setSize(decoder->width(), decoder->height());
    // A second draw after the failure starts afresh and fails alike.
    for (int pass = 0; pass < 2; ++pass) {
        try {
            decoder->drawInto(target);
            ADD_FAILURE() << "drew";
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

std::string JpegError(int code) { return "JPEG error #" + std::to_string(code); }

TEST(JpegReader, DecodesEveryKindAsLibjpegWithTheImportsSettings) {
    struct Case {
        const char* name;
        JpegRecipe recipe;
        bool checkAgainstLibjpeg;
    } cases[] = {
        {"colour", {.width = 48, .height = 40}, true},
        {"colour, progressive", {.width = 48, .height = 40, .progressive = true}, true},
        {"colour, arithmetic coding", {.width = 48, .height = 40, .arithmetic = true}, true},
        {"grey", {.width = 48, .height = 40, .kind = JpegKind::Grey}, true},
        {"grey, progressive", {.width = 48, .height = 40, .kind = JpegKind::Grey, .progressive = true}, true},
        // libjpeg gives CMYK as it is stored; the reader turns it into light.
        {"CMYK", {.width = 48, .height = 40, .kind = JpegKind::Cmyk}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileBytes bytes = MakeJpeg(c.recipe, [&](int x, int y) {
            if (c.recipe.kind != JpegKind::Grey) return Scene(x, y);
            return Samples4{static_cast<std::uint8_t>(SceneGrey(x, y))};
        });
        const Bitmap picture = Draw(bytes);
        ASSERT_EQ(picture.width(), 48);
        ASSERT_EQ(picture.height(), 40);
        const std::vector<int> expected = c.checkAgainstLibjpeg ? LibjpegGreys(bytes) : std::vector<int>{};
        int far = 0, differ = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                // Chroma is subsampled: pixels beside a hard colour edge may stray.
                const bool besideEdge = x % 16 < 2 || x % 16 > 13;
                far += !besideEdge && std::abs(picture.pixel(x, y) - SceneGrey(x, y)) > 8;
                if (c.checkAgainstLibjpeg) differ += picture.pixel(x, y) != expected[static_cast<std::size_t>(y * 48 + x)];
            }
        EXPECT_EQ(far, 0) << "pixels far from the picture's grey";
        EXPECT_EQ(differ, 0) << "pixels unlike libjpeg's";
    }
}

// Reduced by 8 only each block's mean counts, and the reader passes over the
// scans of a progressive file that hold nothing else of the full-size
// component: what it gives must still be libjpeg's reduced picture, the
// same as the baseline file of the same coefficients gives, whole or cut.
TEST(JpegReader, ReducedItGivesLibjpegsReducedPicture) {
    const JpegRecipe size{.width = 160, .height = 96};
    const FileBytes baseline = MakeJpeg(size, Scene);
    const FileBytes progressive = MakeJpeg({.width = 160, .height = 96, .progressive = true}, Scene);
    // Cut before the means' last bit has come, which libjpeg then guesses
    // from the coefficients it has.
    const std::size_t meansRefined = testing::MarkerOffsets(progressive, testing::kSos).at(6);
    const FileBytes cut(progressive.begin(), progressive.begin() + static_cast<std::ptrdiff_t>(meansRefined - 40));
    // Cut after the tables that follow the second scan, whose data (the
    // full-size component's first coefficients) is passed over: libjpeg's
    // guesses then go from the rows that scan's data reached.
    const std::size_t thirdScan = testing::MarkerOffsets(progressive, testing::kSos).at(2);
    const FileBytes cutAfterScanPassedOver(progressive.begin(), progressive.begin() + static_cast<std::ptrdiff_t>(thirdScan));
    struct Case {
        const char* name;
        const FileBytes& bytes;
        int reduction;
    } cases[] = {
        {"baseline, by 8", baseline, 8},
        {"progressive, by 8", progressive, 8},
        {"progressive, by 4", progressive, 4},
        {"progressive, cut, by 8", cut, 8},
        {"progressive, cut after a scan passed over, by 8", cutAfterScanPassedOver, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap picture = Draw(c.bytes, c.reduction);
        const std::vector<int> expected = LibjpegGreys(c.bytes, static_cast<unsigned>(c.reduction));
        ASSERT_EQ(picture.width() * picture.height(), static_cast<int>(expected.size()));
        int differ = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differ += picture.pixel(x, y) != expected[static_cast<std::size_t>(y * picture.width() + x)];
        EXPECT_EQ(differ, 0);
    }
    const Bitmap fromBaseline = Draw(baseline, 8), fromProgressive = Draw(progressive, 8);
    for (int y = 0; y < fromBaseline.height(); ++y)
        for (int x = 0; x < fromBaseline.width(); ++x) ASSERT_EQ(fromProgressive.pixel(x, y), fromBaseline.pixel(x, y));
}

// A file whose scans stop inside one that the reduction by 8 passes over
// (cut there with an end marker added, or an end marker written into its
// data) lacks the scans after it, and libjpeg guesses what they held: the
// damage is told, and the picture is libjpeg's reduced picture of the file.
TEST(JpegReader, ReducedAFileStoppingInAScanPassedOverIsDamaged) {
    const FileBytes progressive = MakeJpeg({.width = 160, .height = 96, .progressive = true}, Scene);
    // The full-size component's first coefficients, and their refinement.
    for (const std::size_t scan : {std::size_t{1}, std::size_t{5}}) {
        const std::size_t middle = testing::MiddleOfScanData(progressive, scan);
        const struct {
            const char* name;
            FileBytes bytes;
        } cases[] = {
            {"cut, an end marker added", testing::CutWithEndMarker(progressive, middle)},
            {"an end marker inside", testing::WithEndMarkerAt(progressive, middle)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in scan " + std::to_string(scan));
            const auto decoder = LoadJpeg(c.bytes);
            decoder->reduce(8);
            Bitmap picture;
            picture.setSize(decoder->width(), decoder->height());
            EXPECT_EQ(decoder->drawInto(picture), std::optional<int>(0));
            const std::vector<int> expected = LibjpegGreys(c.bytes, 8);
            int differ = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    differ += picture.pixel(x, y) != expected[static_cast<std::size_t>(y * picture.width() + x)];
            EXPECT_EQ(differ, 0);
        }
    }
}

TEST(JpegReader, MatchesColoursThroughTheTargetsPaletteAndLeavesTheRestAlone) {
    const FileBytes bytes = MakeJpeg({.width = 16, .height = 8}, [](int x, int) {
        return x < 8 ? Samples4{0, 0, 0} : Samples4{255, 255, 255};
    });
    const auto decoder = LoadJpeg(bytes);
    Bitmap fourGreys;
    fourGreys.setPalette({{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}});
    fourGreys.setSize(20, 10);
    // Drawing twice gives the same picture: the second draw reads the file anew.
    for (int pass = 0; pass < 2; ++pass) {
        decoder->drawInto(fourGreys);
        EXPECT_EQ(fourGreys.pixel(0, 0), 0);
        EXPECT_EQ(fourGreys.pixel(15, 7), 3);
        EXPECT_EQ(fourGreys.pixel(18, 0), 3) << "outside the picture: the new area's white";
        EXPECT_EQ(fourGreys.pixel(0, 9), 3);
    }
}

TEST(JpegReader, FileEndingEarlyDecodesAsFarAsItsData) {
    const FileBytes whole = MakeJpeg({.width = 48, .height = 80}, Scene);
    const std::size_t data = testing::MarkerOffsets(whole, testing::kSos).front();
    const Bitmap complete = Draw(whole);
    // Cut in the middle of the coded data, without the end marker.
    const Bitmap cut = Draw(FileBytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>((data + whole.size()) / 2)));
    ASSERT_EQ(cut.width(), 48);
    ASSERT_EQ(cut.height(), 80);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 48; ++x) ASSERT_EQ(cut.pixel(x, y), complete.pixel(x, y)) << x << "," << y;
    EXPECT_NE(cut.pixel(0, 79), complete.pixel(0, 79)) << "the last rows had no data";
}

TEST(JpegReader, RefusesBrokenAndHostileFilesWithTheirMessages) {
    const FileBytes colour = MakeJpeg({}, Scene);
    const FileBytes progressive = MakeJpeg({.progressive = true}, Scene);
    struct Case {
        const char* name;
        FileBytes bytes;
        bool whileDrawing;
        std::string message;
    } cases[] = {
        {"empty file", {}, false, JpegError(JERR_INPUT_EMPTY)},
        {"no JPEG at all", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, false, JpegError(JERR_NO_SOI)},
        {"nothing after the start marker", {0xFF, 0xD8}, false, JpegError(JERR_NO_IMAGE)},
        {"frame of height 0", testing::WithClaimedSize(colour, 16, 0), false, JpegError(JERR_EMPTY_IMAGE)},
        {"past libjpeg's size limit, but not too many pixels", testing::WithClaimedSize(colour, 65501, 16), false,
         JpegError(JERR_IMAGE_TOO_BIG)},
        {"65535 x 65535", testing::WithClaimedSize(colour, 65535, 65535), false,
         "Picture too large: 65535 x 65535 pixels"},
        {"two colour channels", MakeJpeg({.kind = JpegKind::TwoChannels}, Scene), true, JpegError(JERR_CONVERSION_NOTIMPL)},
        {"second scan out of range", testing::WithBadSecondScan(progressive), true, JpegError(JERR_BAD_PROGRESSION)},
        // Budgets, counted before libjpeg allocates or decodes: these files
        // of a few kilobytes would cost gigabytes and many seconds.
        {"progressive, claiming 16384 x 16384", testing::WithClaimedSize(progressive, 16384, 16384), false,
         "Picture too large: 16384 x 16384 pixels"},
        {"progressive CMYK, claiming 16384 x 16384",
         testing::WithClaimedSize(MakeJpeg({.kind = JpegKind::Cmyk, .progressive = true}, Scene), 16384, 16384), false,
         "Picture too large: 16384 x 16384 pixels"},
        {"greyscale, claiming 16384 x 16384 (dithering it would take seconds)",
         testing::WithClaimedSize(MakeJpeg({.kind = JpegKind::Grey}, Scene), 16384, 16384), false,
         "Picture too large: 16384 x 16384 pixels"},
        // Arithmetic-coded scans cost what their blocks and bands allow,
        // however few bytes they have.
        {"arithmetic-coded progressive, claiming 4096 x 8192, 64 scans",
         testing::WithScans(testing::WithClaimedSize(
                                MakeJpeg({.kind = JpegKind::Grey, .progressive = true, .arithmetic = true}, Scene), 4096, 8192),
                            64),
         true, "JPEG file has too many scans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFailure(c.bytes, c.whileDrawing, c.message);
    }
}

TEST(JpegReader, ALargerFileEarnsALargerBudget) {
    // Progressive: 400 MB of coefficients and seconds of work, which a few
    // hundred bytes cannot back but megabytes of file can.
    const FileBytes claim = testing::WithClaimedSize(MakeJpeg({.progressive = true}, Scene), 16384, 8192);
    ExpectFailure(claim, false, "Picture too large: 16384 x 8192 pixels");
    EXPECT_EQ(LoadJpeg(testing::WithPadding(claim, 3 << 20))->width(), 16384);
}

TEST(JpegReader, ThousandScansAreStillAPicture) {
    const FileBytes progressive = MakeJpeg({.progressive = true}, Scene);
    EXPECT_EQ(Draw(testing::WithScans(progressive, 1000)).width(), 16);
}

}  // namespace
}  // namespace greyport
