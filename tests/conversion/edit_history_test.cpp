/*
 * Drives an EditHistory and the Conversion it edits side by side, and checks after undoing and
 * redoing that the picture's pixels and the render settings agree. Edits are handed the conversion
 * because they alter its picture; setting changes touch only the history's own settings. Each test
 * opens a fresh gradient picture first, since the steps are applied to whatever picture the
 * conversion holds.
 */
#include "conversion/edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

// Copies each row by its pointer range, so a grey of 0 does not end the string. A turn shows in
// the number and length of the rows as well as in their bytes.
std::vector<std::string> rowsOf(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) rows.emplace_back(b.ScanLine(y), b.ScanLine(y) + b.width());
    return rows;
}

class EditHistoryTest : public ::testing::Test {
protected:
    // The picture is not square, so a quarter turn changes its width from 7 to 4. If opening
    // fails, the ASSERT keeps the test body from running.
    void SetUp() override {
        const std::string path = (folder.path() / "gradient.bmp").string();
        test::WriteGradientBmp(path, 7, 4);
        ASSERT_EQ(conversion.Open(path).kind, OpenOutcome::Kind::Opened);
    }

    TempFolder folder{"greyport-history"};
    Conversion conversion;
};

// Edits, setting changes and crops mixed; undoing them all gives back the
// opened picture's bytes and settings, redoing them all the final ones.
TEST_F(EditHistoryTest, UndoesAndRedoesEverythingSinceOpening) {
    const std::vector<std::string> opened = rowsOf(conversion.picture());
    const RenderSettings start;
    EditHistory history(start);
    EXPECT_FALSE(history.canUndo());

    RenderSettings cropped = start;
    cropped.crop = PixelRect{1, 0, 5, 3};  // in the 7 x 4 picture
    history.Change(cropped);
    history.Edit(conversion, PictureEdit::TurnCounterClockwise);
    EXPECT_EQ(history.settings().crop, (PixelRect{0, 1, 3, 5})) << "turned with the picture, now 4 x 7";
    // Starts from the history's settings, not from cropped, whose crop still has its position from
    // before the turn.
    RenderSettings toned = history.settings();
    toned.tone.brightness = 90;
    toned.stretch = StretchMode::Fill;
    history.Change(toned);
    history.Change(toned);  // the same again: no step
    history.Edit(conversion, PictureEdit::Invert);
    history.Edit(conversion, PictureEdit::FlipHorizontal);
    history.Edit(conversion, PictureEdit::TurnClockwise);
    history.Edit(conversion, PictureEdit::FlipVertical);
    const std::vector<std::string> final = rowsOf(conversion.picture());
    const RenderSettings finalSettings = history.settings();
    EXPECT_EQ(history.edits(),
              (std::vector<PictureEdit>{PictureEdit::TurnCounterClockwise, PictureEdit::Invert,
                                        PictureEdit::FlipHorizontal, PictureEdit::TurnClockwise,
                                        PictureEdit::FlipVertical}));

    int undone = 0;
    for (; history.canUndo(); ++undone) history.Undo(conversion);
    // Two setting changes and five edits: 2 + 5 = 7, the repeated Change adding none.
    EXPECT_EQ(undone, 7);
    EXPECT_EQ(rowsOf(conversion.picture()), opened);
    EXPECT_EQ(history.settings(), start);
    EXPECT_TRUE(history.edits().empty());
    history.Undo(conversion);  // nothing left: nothing happens
    EXPECT_EQ(rowsOf(conversion.picture()), opened);

    while (history.canRedo()) history.Redo(conversion);
    EXPECT_EQ(rowsOf(conversion.picture()), final);
    EXPECT_EQ(history.settings(), finalSettings);
}

// A step after undoing forgets the steps undone.
TEST_F(EditHistoryTest, ANewStepForgetsWhatWasUndone) {
    EditHistory history({});
    history.Edit(conversion, PictureEdit::TurnCounterClockwise);
    history.Undo(conversion);
    RenderSettings dithered;
    dithered.tone.dither = DitherMode::Atkinson;
    history.Change(dithered);
    EXPECT_FALSE(history.canRedo());
    EXPECT_TRUE(history.edits().empty());
    // The undone turn had made the picture 4 wide.
    EXPECT_EQ(conversion.picture().width(), 7);
    history.Undo(conversion);
    EXPECT_EQ(history.settings(), RenderSettings{});
}

}  // namespace
}  // namespace greyport
