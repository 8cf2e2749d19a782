// Frames of animated GIF and WebP files as the animations show them, each
// expected frame written out from the known drawing of the file made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/earlier_picture.h"
#include "import/gif_bytes.h"
#include "import/webp_bytes.h"
#include "pipeline/import/gif_frames.h"
#include "pipeline/import/gif_reader.h"
#include "pipeline/import/import.h"
#include "pipeline/import/webp_reader.h"
#include "platform/error.h"

namespace greyport {
namespace {

using Grid = std::vector<std::string>;

// Grey k of kGreys draws as the digit k; "." is the earlier picture, which
// shows where nothing of the animation covers the screen.
const Palette kGreys = {{0, 0, 0}, {90, 90, 90}, {200, 200, 200}, {255, 255, 255}};
constexpr int kGrey[] = {0, 90, 200, 255};

Grid GridOf(const Bitmap& b) {
    Grid grid;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const int v = b.pixel(x, y);
            char c = v == test::kEarlier ? '.' : '?';
            for (int k = 0; k < 4; ++k)
                if (v == kGrey[k]) c = static_cast<char>('0' + k);
            row += c;
        }
        grid.push_back(row);
    }
    return grid;
}

gif_bytes::Bytes Filled(int width, int height, std::uint8_t index) {
    return gif_bytes::Bytes(static_cast<std::size_t>(width * height), index);
}

// A 4 x 3 screen and four images, one disposal method each:
//   1: the whole screen in grey 1, left as it is (method 1);
//   2: 2 x 2 at (1, 1) in grey 2, its top left transparent (index 0), then
//      cleared to the background (method 2);
//   3: 1 x 1 at (0, 0) in grey 3, then what lay there put back (method 3);
//   4: 2 x 1 at (3, 2) in grey 0, half of it past the screen's right edge
//      (no method given).
gif_bytes::Bytes DisposalAnimation() {
    using gif_bytes::Image;
    return gif_bytes::GifBuilder(4, 3, kGreys)
        .graphicControl(-1, 1)
        .image(Image(4, 3, Filled(4, 3, 1)))
        .graphicControl(0, 2)
        .image(Image(2, 2, {0, 2, 2, 2}).at(1, 1))
        .graphicControl(-1, 3)
        .image(Image(1, 1, {3}))
        .image(Image(2, 1, {0, 0}).at(3, 2))
        .trailer()
        .bytes();
}

const std::vector<Grid> kDisposalFrames = {
    {"1111", "1111", "1111"},
    {"1111", "1121", "1221"},  // the transparent pixel keeps frame 1's
    {"3111", "1..1", "1..1"},  // frame 2's place cleared: the earlier picture shows
    {"1111", "1..1", "1..0"},  // frame 3's pixel put back; frame 4 cut at the edge
};

Bitmap DrawFrame(PictureDecoder& decoder, int index) {
    decoder.chooseFrame(index);
    return test::DrawOverEarlier(decoder);
}

TEST(GifFrames, EachFrameIsComposedByTheDisposalOffsetsAndTransparencyOfTheImagesBefore) {
    const auto gif = DisposalAnimation();
    const auto decoder = LoadGif(gif);
    ASSERT_EQ(decoder->frameCount(), 4);
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(GridOf(DrawFrame(*decoder, frame)), kDisposalFrames[static_cast<std::size_t>(frame)]) << frame;
    // Back to earlier frames, which start again from the first image.
    for (const int frame : {2, 1, 0, 3})
        EXPECT_EQ(GridOf(DrawFrame(*decoder, frame)), kDisposalFrames[static_cast<std::size_t>(frame)]) << frame;
    // Each frame alone, from a fresh load.
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(GridOf(DrawFrame(*LoadGif(gif), frame)), kDisposalFrames[static_cast<std::size_t>(frame)]) << frame;
}

TEST(GifFrames, AFrameWhoseDataEndsEarlyFillsTheRestWithItsTransparentColourAndTellsTheRow) {
    using gif_bytes::Image;
    const auto gif = gif_bytes::GifBuilder(2, 3, kGreys)
                         .image(Image(2, 3, Filled(2, 3, 1)))
                         .graphicControl(0)
                         // Two pixels of grey 2 and clear codes to fill the last
                         // byte, then the data stops: the rest is transparent.
                         .image(Image(2, 3).codedAs(gif_bytes::PackCodes({4, 2, 2, 4, 4, 4, 4, 4}, 3)))
                         .trailer()
                         .bytes();
    const auto decoder = LoadGif(gif);
    decoder->chooseFrame(1);
    Bitmap target = test::EarlierPicture(2, 3);
    EXPECT_EQ(decoder->drawInto(target), 1);
    EXPECT_EQ(GridOf(target), (Grid{"22", "11", "11"}));
}

TEST(GifFrames, ALaterImageWithoutColoursFailsWhenItsFrameIsComposed) {
    using gif_bytes::Image;
    const auto gif = gif_bytes::GifBuilder(2, 1)
                         .image(Image(2, 1, {0, 1}).colours(kGreys))
                         .image(Image(2, 1, {1, 0}))
                         .trailer()
                         .bytes();
    const auto decoder = LoadGif(gif);
    EXPECT_EQ(GridOf(DrawFrame(*decoder, 0)), (Grid{"01"}));
    decoder->chooseFrame(1);
    Bitmap target = test::EarlierPicture(2, 1);
    try {
        decoder->drawInto(target);
        ADD_FAILURE() << "drawn";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No global or local color table defined");
    }
}

// Every pixel drawn, cleared and put back counts, over all the frames
// composed in turn: the screen's 12 pixels cleared at the start, then 12,
// 4 (frame 2), 4 + 1 + 1 (frame 3: frame 2's place cleared, its own saved)
// and 1 + 1 (frame 4: frame 3's pixel put back, its own visible one).
TEST(GifFrames, TheBudgetHoldsForAllTheFramesComposedInTurn) {
    const auto gif = DisposalAnimation();
    const auto composeWithin = [&](std::int64_t budget) -> std::string {
        GifFrames frames(gif, budget);
        try {
            for (int frame = 0; frame < 4; ++frame) frames.ComposeTo(frame);
        } catch (const Error& e) {
            return e.what();
        }
        return "composed";
    };
    EXPECT_EQ(composeWithin(36), "composed");
    EXPECT_EQ(composeWithin(35), "Animation too large: frames 1 to 4 draw more than 35 pixels");
    EXPECT_EQ(composeWithin(29), "Animation too large: frames 1 to 3 draw more than 29 pixels");
}

// A 6 x 4 canvas of three lossless frames in greys (a: 40, b: 120, c: 200,
// w: white where the canvas is transparent):
//   1: the whole canvas in a;
//   2: 4 x 2 at (2, 2) in b, its left column transparent and blended, then
//      cleared to the background;
//   3: 2 x 2 at (0, 0) in c, its bottom right pixel transparent, not
//      blended, so that it makes the canvas transparent there.
FileBytes WebpAnimation() {
    using namespace webp_bytes;
    const auto grey = [](std::uint8_t value, std::uint8_t alpha) { return std::array<std::uint8_t, 4>{value, value, value, alpha}; };
    const WebpRecipe whole{.width = 6, .height = 4, .lossless = true, .alpha = true};
    const WebpRecipe wide{.width = 4, .height = 2, .lossless = true, .alpha = true};
    const WebpRecipe small{.width = 2, .height = 2, .lossless = true, .alpha = true};
    return Animate(6, 4,
                   {{EncodeWebp(whole, [&](int, int) { return grey(40, 255); }), 0, 0},
                    {EncodeWebp(wide, [&](int x, int) { return grey(120, x == 0 ? 0 : 255); }), 2, 2, true},
                    {EncodeWebp(small, [&](int x, int y) { return grey(200, x == 1 && y == 1 ? 0 : 255); }), 0, 0,
                     false, false}});
}

Grid WebpGridOf(const Bitmap& b) {
    Grid grid;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const int v = b.pixel(x, y);
            row += v == 40 ? 'a' : v == 120 ? 'b' : v == 200 ? 'c' : v == 255 ? 'w' : '?';
        }
        grid.push_back(row);
    }
    return grid;
}

TEST(WebpFrames, EachFrameIsTheCanvasTheAnimationDecoderComposes) {
    const auto webp = WebpAnimation();
    const std::vector<Grid> expected = {
        {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"},
        {"aaaaaa", "aaaaaa", "aaabbb", "aaabbb"},
        {"ccaaaa", "cwaaaa", "aawwww", "aawwww"},
    };
    const auto decoder = LoadWebp(webp);
    ASSERT_EQ(decoder->frameCount(), 3);
    for (const int frame : {0, 1, 2, 1, 2, 0})
        EXPECT_EQ(WebpGridOf(DrawFrame(*decoder, frame)), expected[static_cast<std::size_t>(frame)]) << frame;
}

TEST(ImportFrames, TheFrameIsChosenFromOneAndOnePastTheLastIsRefusedWithTheCount) {
    const auto gif = DisposalAnimation();
    struct Case {
        int frame;
        std::string failure;
    };
    for (const Case& c : std::vector<Case>{{1, ""},
                                           {4, ""},
                                           {5, "No frame 5: the picture has 4 frames"},
                                           {0, "No frame 0: the picture has 4 frames"}}) {
        Bitmap picture = test::EarlierPicture(4, 3);
        PictureNotes notes;
        try {
            ImportPictureBytes(gif, ".gif", picture, kMaxPicturePixels, &notes, nullptr, c.frame);
            EXPECT_EQ(c.failure, "") << c.frame;
            EXPECT_EQ(notes.frames, 4);
            EXPECT_EQ(GridOf(picture), kDisposalFrames[static_cast<std::size_t>(c.frame - 1)]);
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.failure) << c.frame;
        }
    }
    Bitmap still;
    try {
        ImportPictureBytes(gif_bytes::GifBuilder(1, 1, kGreys).image(gif_bytes::Image(1, 1, {1})).bytes(), ".gif",
                           still, kMaxPicturePixels, nullptr, nullptr, 2);
        ADD_FAILURE() << "imported";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No frame 2: the picture has 1 frame");
    }
}

}  // namespace
}  // namespace greyport
