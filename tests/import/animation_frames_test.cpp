// Frames of animated GIF and WebP files as the animations show them, each
// expected frame written out from the known drawing of the file made here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/animation_bytes.h"
#include "import/earlier_picture.h"
#include "pipeline/import/gif_frames.h"
#include "pipeline/import/gif_reader.h"
#include "pipeline/import/import.h"
#include "pipeline/import/webp_reader.h"
#include "platform/error.h"

namespace greyport {
namespace {

using namespace animation_bytes;

// Turns drawn greys back into the digits of the expected grids. A grey that is neither in kGrey
// nor the earlier picture's becomes "?", which no expected grid holds, so a wrong pixel fails the
// comparison and its place shows in the printed rows.
Grid GridOf(const Bitmap& b) {
    Grid grid;
    for (int y = 0; y < b.height(); ++y) {
        std::string row;
        for (int x = 0; x < b.width(); ++x) {
            const int v = b.pixel(x, y);
            char c = v == test::kEarlier ? '.' : '?';
            // A match here replaces the ".", so uncovered pixels can be told apart only while the
            // earlier picture's grey differs from 0, 90, 200 and 255.
            for (int k = 0; k < 4; ++k)
                if (v == kGrey[k]) c = static_cast<char>('0' + k);
            row += c;
        }
        grid.push_back(row);
    }
    return grid;
}

// index counts from 0. The frame is chosen before the drawing, and the target starts as the
// earlier picture so that pixels the frame leaves uncovered can be recognised.
Bitmap DrawFrame(PictureDecoder& decoder, int index) {
    decoder.chooseFrame(index);
    return test::DrawOverEarlier(decoder);
}

// A frame must look the same however it was reached, so the frames are asked for in order, then
// out of order from the same decoder, then one at a time.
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

// The eight codes of three bits fill exactly three bytes: clear (4), grey 2 twice, then clears,
// with no end code. Row 0 is therefore complete and row 1 gets no pixel, so drawInto returns 1 and
// both lower rows keep the first image's grey 1.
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

// The screen has no colour table and only the first image brings its own. Loading and frame 0 must
// still work; the missing colours matter only once frame 1 is composed.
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
        // Returning from drawInto is itself the failure; without this line the test would pass
        // when nothing is thrown.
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
    // One GifFrames composes all four frames, so its count runs on from frame to frame; each
    // budget gets a new one.
    const auto composeWithin = [&](std::int64_t budget) -> std::string {
        GifFrames frames(gif, budget);
        try {
            for (int frame = 0; frame < 4; ++frame) frames.ComposeTo(frame);
        } catch (const Error& e) {
            return e.what();
        }
        return "composed";
    };
    // The running totals after each frame are 24, 28, 34 and 36. A budget equal to the total is
    // enough, and one pixel less fails at frame 4.
    EXPECT_EQ(composeWithin(36), "composed");
    EXPECT_EQ(composeWithin(35), "Animation too large: frames 1 to 4 draw more than 35 pixels");
    // 29 covers the 28 pixels up to frame 2 but not the 34 up to frame 3, so the message stops at
    // frame 3.
    EXPECT_EQ(composeWithin(29), "Animation too large: frames 1 to 3 draw more than 29 pixels");
}

// Does for the WebP greys what GridOf does for the GIF ones. There is no letter for the earlier
// picture, since transparent canvas is expected as white.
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

// One decoder goes forwards, back and forwards again. The pixel at (2, 2) shows why a frame needs
// the ones before it: it is "a" in frame 1, where the transparent column is blended, and "w" in
// frame 2, because the whole rectangle was then cleared.
TEST(WebpFrames, EachFrameIsTheCanvasTheAnimationDecoderComposes) {
    const auto webp = WebpAnimation();
    const std::vector<Grid>& expected = kWebpFrames;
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
    // An empty failure marks a frame that must import. Frames count from 1 here, unlike in
    // chooseFrame, hence the "- 1" when the expected grid is looked up.
    for (const Case& c : std::vector<Case>{{1, ""},
                                           {4, ""},
                                           {5, "No frame 5: the picture has 4 frames"},
                                           {0, "No frame 0: the picture has 4 frames"}}) {
        Bitmap picture = test::EarlierPicture(4, 3);
        PictureNotes notes;
        try {
            ImportPictureBytes(gif, ".gif", picture, kMaxPicturePixels, &notes, nullptr, c.frame);
            // Reached only when nothing was thrown, so a case that expects a message fails here.
            EXPECT_EQ(c.failure, "") << c.frame;
            EXPECT_EQ(notes.frames, 4);
            EXPECT_EQ(GridOf(picture), kDisposalFrames[static_cast<std::size_t>(c.frame - 1)]);
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.failure) << c.frame;
        }
    }
    Bitmap still;
    try {
        // The file ends without a trailer, yet its one image counts as a frame, and the message
        // then says "frame", not "frames".
        ImportPictureBytes(gif_bytes::GifBuilder(1, 1, kGreys).image(gif_bytes::Image(1, 1, {1})).bytes(), ".gif",
                           still, kMaxPicturePixels, nullptr, nullptr, 2);
        ADD_FAILURE() << "imported";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "No frame 2: the picture has 1 frame");
    }
}

}  // namespace
}  // namespace greyport
