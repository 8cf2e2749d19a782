// The memory a batch's pictures share: a share that would take the batch
// past the budget waits until enough is given back, one larger than the
// whole budget runs alone, and shares are granted in the order asked.
#include "conversion/memory_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "conversion/conversion.h"
#include "import/jpeg_fixtures.h"
#include "import/webp_bytes.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

// Until the budget has this many requests waiting: a request is known to
// wait, not merely not yet to have run.
void untilWaiting(const MemoryBudget& budget, std::size_t count) {
    while (budget.Waiting() != count) std::this_thread::yield();
}

TEST(MemoryBudget, AShareThatDoesNotFitWaitsForOneGivenBack) {
    MemoryBudget budget(100);
    MemoryBudget::Share first = budget.Take(60);
    std::atomic<bool> granted = false;
    std::thread second([&] {
        MemoryBudget::Share share = budget.Take(60);
        granted = true;
    });
    untilWaiting(budget, 1);
    EXPECT_FALSE(granted);
    first.reset();
    second.join();
    EXPECT_TRUE(granted);
}

TEST(MemoryBudget, SharesThatFitTogetherDoNotWait) {
    MemoryBudget budget(100);
    const MemoryBudget::Share a = budget.Take(40);
    const MemoryBudget::Share b = budget.Take(60);
    EXPECT_EQ(budget.Waiting(), 0U);
}

// A share larger than the budget is granted when nothing else is held, and
// while it is held nothing else is.
TEST(MemoryBudget, AShareLargerThanTheBudgetRunsAlone) {
    MemoryBudget budget(100);
    MemoryBudget::Share small = budget.Take(10);
    std::vector<int> order;
    std::mutex orderLock;
    const auto note = [&](int who) {
        const std::scoped_lock lock(orderLock);
        order.push_back(who);
    };
    MemoryBudget::Share huge;
    std::thread large([&] {
        huge = budget.Take(500);
        note(1);
    });
    untilWaiting(budget, 1);
    std::thread later([&] {
        const MemoryBudget::Share share = budget.Take(1);
        note(2);
    });
    untilWaiting(budget, 2);
    small.reset();
    large.join();
    EXPECT_EQ(budget.Waiting(), 1U);  // the later one, though it would fit any budget but a full one
    huge.reset();
    later.join();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(MemoryBudget, AMovedShareIsGivenBackOnce) {
    MemoryBudget budget(100);
    MemoryBudget::Share a = budget.Take(100);
    MemoryBudget::Share b = std::move(a);
    a.reset();
    std::atomic<bool> granted = false;
    std::thread other([&] {
        const MemoryBudget::Share share = budget.Take(100);
        granted = true;
    });
    untilWaiting(budget, 1);
    EXPECT_FALSE(granted);
    b.reset();
    other.join();
    EXPECT_TRUE(granted);
}

TEST(MemoryBudget, AShareGrowsOnlyWhenTheMoreFitsAndNothingWaits) {
    MemoryBudget budget(100);
    MemoryBudget::Share share = budget.Take(30);
    EXPECT_TRUE(budget.TryGrow(share, 20)) << "holds as much already";
    EXPECT_EQ(budget.Held(), 20) << "the rest given back";
    EXPECT_TRUE(budget.TryGrow(share, 70));
    EXPECT_EQ(budget.Held(), 70);
    EXPECT_FALSE(budget.TryGrow(share, 101));
    MemoryBudget::Share empty;
    EXPECT_TRUE(budget.TryGrow(empty, 30));
    EXPECT_EQ(budget.Held(), 100);
    std::thread waiting([&] { const MemoryBudget::Share later = budget.Take(10); });
    untilWaiting(budget, 1);
    empty.reset();
    // 10 would fit now, but the waiting request comes first.
    EXPECT_FALSE(budget.TryGrow(share, 80));
    EXPECT_EQ(budget.Held(), 70);
    share.reset();
    waiting.join();
    EXPECT_EQ(budget.Held(), 0);
}

// A picture's share is the most it holds at once: drawn, its rows, the
// file's bytes and the decoder's buffers; turned after, its rows twice.
TEST(MemoryBudget, APictureSharesWhatItHoldsAtOnce) {
    struct Case {
        const char* name;
        PictureMemory memory;
        bool turned;
        std::int64_t share;
    } cases[] = {
        {"rows padded to 4 bytes, and the file", {.width = 5, .height = 3, .fileBytes = 7}, false, 8 * 3 + 7},
        {"with the decoder's buffers", {.width = 5, .height = 3, .fileBytes = 7, .decoderBytes = 100}, false,
         8 * 3 + 7 + 100},
        {"turned: the turned copy", {.width = 5, .height = 3, .fileBytes = 7}, true, 8 * 3 + 4 * 5},
        {"turned, drawing holding more", {.width = 5, .height = 3, .fileBytes = 7, .decoderBytes = 100}, true,
         8 * 3 + 7 + 100},
    };
    for (const Case& c : cases) EXPECT_EQ(PictureShare(c.memory, c.turned), c.share) << c.name;
}

// The largest picture the import takes, turned, is alone in a batch's
// budget; ordinary photos share it many at a time.
TEST(MemoryBudget, TheBatchBudgetHoldsOneLargestPictureAndManyPhotos) {
    EXPECT_GE(PictureShare({.width = 16384, .height = 16384}, true), BatchMemoryBudget() / 2 + 1);
    EXPECT_GE(BatchMemoryBudget(), 8 * PictureShare({.width = 6000, .height = 4000, .fileBytes = 8 << 20}, true));
}

std::array<std::uint8_t, 4> Grey(std::uint8_t v) { return {v, v, v, 255}; }

// A conversion sharing a batch's memory holds, once open, the share of what
// its picture held at once: the file's bytes and the decoder's own buffers
// (the coefficients of a JPEG of several scans, a lossless WebP's pixels)
// beside its rows, or its rows twice when an edit turns it.
TEST(MemoryBudget, AConversionSharesWhatItsPictureHolds) {
    constexpr int kWidth = 320, kHeight = 240;
    constexpr std::int64_t kRows = std::int64_t{kWidth} * kHeight;
    const auto ramp = [](int x, int y) { return Grey(static_cast<std::uint8_t>(x + y)); };
    const TempFolder folder("greyport-budget");
    PictureCommand turned;
    turned.edits.quarterTurns = 1;
    struct Case {
        const char* name;
        FileBytes bytes;
        const char* extension;
        PictureCommand command;
        std::int64_t decoderBytes;
        bool turned;
    } cases[] = {
        {"baseline JPEG", testing::MakeJpeg({.width = kWidth, .height = kHeight}, ramp), ".jpg", {}, 0, false},
        {"baseline JPEG, turned", testing::MakeJpeg({.width = kWidth, .height = kHeight}, ramp), ".jpg", turned, 0,
         true},
        // Two bytes a coefficient: the whole-size component and two halved.
        {"progressive JPEG", testing::MakeJpeg({.width = kWidth, .height = kHeight, .progressive = true}, ramp), ".jpg",
         {}, 2 * (kRows + 2 * kRows / 4), false},
        {"lossless WebP", webp_bytes::EncodeWebp({.width = kWidth, .height = kHeight, .lossless = true, .alpha = false}, ramp),
         ".webp", {}, (3 + 4) * kRows, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (folder.path() / (std::string("picture") + c.extension)).string();
        test::WriteFile(path, c.bytes);
        MemoryBudget budget(BatchMemoryBudget());
        Conversion conversion;
        conversion.ShareMemory(budget);
        ASSERT_EQ(conversion.Convert(path, c.command).kind, OpenOutcome::Kind::Opened);
        const auto file = static_cast<std::int64_t>(c.bytes.size());
        EXPECT_EQ(budget.Held(), c.turned ? 2 * kRows : kRows + file + c.decoderBytes);
    }
}

// A conversion whose picture does not fit beside the shares held lets go of
// the file's bytes and waits holding nothing; once its share is granted, it
// reads the file again.
TEST(MemoryBudget, AConversionWaitingForItsShareHoldsNothing) {
    const TempFolder folder("greyport-budget");
    const std::string path = (folder.path() / "picture.jpg").string();
    test::WriteFile(path, testing::MakeJpeg({.width = 320, .height = 240}, [](int, int) { return Grey(255); }));
    constexpr std::int64_t kBudget = 1 << 20;
    MemoryBudget budget(kBudget);
    MemoryBudget::Share others = budget.Take(kBudget - 20000);  // room for the file, not for the picture
    Conversion conversion;
    conversion.ShareMemory(budget);
    std::thread open([&] { conversion.Convert(path, {}); });
    untilWaiting(budget, 1);
    EXPECT_EQ(budget.Held(), kBudget - 20000);
    test::WriteFile(path, testing::MakeJpeg({.width = 320, .height = 240}, [](int, int) { return Grey(0); }));
    others.reset();
    open.join();
    EXPECT_EQ(conversion.picture().pixel(100, 100), 0) << "the file as it was when read again";
}

}  // namespace
}  // namespace greyport
