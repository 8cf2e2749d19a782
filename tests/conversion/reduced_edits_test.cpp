#include "conversion/reduced_edits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>


namespace greyport {
namespace {

using enum PictureEdit;
using Flip = ReducedEdits::Flip;

// 3 x 2, every pixel different, so each of the eight symmetries (and the
// negative of each) gives another picture.
Bitmap sample() {
    Bitmap b;
    b.setSize(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) b.ScanLine(y)[x] = static_cast<std::uint8_t>(1 + 3 * y + x);
    return b;
}

std::vector<std::string> rowsAfter(const std::vector<PictureEdit>& edits) {
    Bitmap b = sample();
    for (const PictureEdit edit : edits) ApplyEdit(edit, b);
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) rows.emplace_back(b.ScanLine(y), b.ScanLine(y) + b.width());
    return rows;
}

TEST(ReduceEdits, WritesSimpleSequencesPlainly) {
    const struct {
        std::vector<PictureEdit> edits;
        ReducedEdits expected;
    } cases[] = {
        {{}, {}},
        {{FlipVertical}, {false, 0, Flip::Vertical}},
        {{FlipHorizontal}, {false, 0, Flip::Horizontal}},
        {{TurnClockwise}, {false, 3, Flip::None}},
        {{Invert, TurnCounterClockwise, Invert}, {false, 1, Flip::None}},
        // A turn after a flip goes the other way before it: three turns and
        // a horizontal flip, written as one turn and a vertical flip.
        {{FlipHorizontal, TurnCounterClockwise}, {false, 1, Flip::Vertical}},
        {{FlipHorizontal, TurnClockwise}, {false, 1, Flip::Horizontal}},
        {{FlipHorizontal, FlipVertical}, {false, 2, Flip::None}},
        {{TurnCounterClockwise, TurnCounterClockwise, FlipHorizontal}, {false, 0, Flip::Vertical}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReduceEdits(c.edits), c.expected) << c.edits.size() << " edits";
}

// Every sequence of up to five edits makes the same picture as its
// reduction made in the command line's order: 3,905 sequences, which reach
// every one of the 16 results many times over.
TEST(ReduceEdits, EverySequenceComesDownToOneTurnAndOneFlip) {
    const PictureEdit all[] = {Invert, TurnCounterClockwise, TurnClockwise, FlipHorizontal, FlipVertical};
    std::vector<std::vector<PictureEdit>> sequences = {{}};
    for (std::size_t start = 0, length = 0; length < 5; ++length) {
        const std::size_t end = sequences.size();
        for (std::size_t i = start; i < end; ++i)
            for (const PictureEdit edit : all) {
                std::vector<PictureEdit> longer = sequences[i];
                longer.push_back(edit);
                sequences.push_back(longer);
            }
        start = end;
    }
    ASSERT_EQ(sequences.size(), 3906u);
    std::set<std::vector<std::string>> results;
    for (const auto& edits : sequences) {
        const ReducedEdits reduced = ReduceEdits(edits);
        ASSERT_LE(reduced.quarterTurns, 1 + (reduced.flip == Flip::None ? 2 : 0)) << "the fewer turns";
        ASSERT_EQ(rowsAfter(reduced.sequence()), rowsAfter(edits)) << edits.size() << " edits";
        results.insert(rowsAfter(edits));
    }
    EXPECT_EQ(results.size(), 16u);
}

}  // namespace
}  // namespace greyport
