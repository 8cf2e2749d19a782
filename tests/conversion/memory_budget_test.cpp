// The memory a batch's pictures share: a share that would take the batch
// past the budget waits until enough is given back, one larger than the
// whole budget runs alone, and shares are granted in the order asked.
#include "conversion/memory_budget.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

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

// The largest picture the import takes, turned, is alone in a batch's
// budget; ordinary photos share it many at a time.
TEST(MemoryBudget, TheBatchBudgetHoldsOneLargestPictureAndManyPhotos) {
    EXPECT_GE(PictureShare(16384, 16384), BatchMemoryBudget() / 2 + 1);
    EXPECT_GE(BatchMemoryBudget(), 8 * PictureShare(6000, 4000));
    EXPECT_EQ(PictureShare(5, 3), 8 * 3 + 4 * 5);
}

}  // namespace
}  // namespace greyport
