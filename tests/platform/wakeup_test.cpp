// The hand-over's wake-up: readable after a raise from any thread, as often
// as raised, and not after it is cleared. Built once with the wake-up the
// host's build takes and once with the pipe every host has.
#include <poll.h>

#include <thread>

#include <gtest/gtest.h>

#include "platform/wakeup.h"

namespace greyport {
namespace {

bool readable(const Wakeup& wakeup) {
    pollfd watched{wakeup.readHandle(), POLLIN, 0};
    return ::poll(&watched, 1, 0) == 1 && (watched.revents & POLLIN) != 0;
}

TEST(Wakeup, ReadableFromARaiseUntilCleared) {
    Wakeup wakeup;
    EXPECT_FALSE(readable(wakeup));
    wakeup.Raise();
    EXPECT_TRUE(readable(wakeup));
    wakeup.Clear();
    EXPECT_FALSE(readable(wakeup));
    wakeup.Clear();
    EXPECT_FALSE(readable(wakeup));
}

// More raises than a pipe holds bytes before one clear: none of them waits,
// and one clear takes them all.
TEST(Wakeup, ManyRaisesFromAnotherThreadAreTakenByOneClear) {
    Wakeup wakeup;
    std::thread([&] {
        for (int i = 0; i < 200000; ++i) wakeup.Raise();
    }).join();
    EXPECT_TRUE(readable(wakeup));
    wakeup.Clear();
    EXPECT_FALSE(readable(wakeup));
    wakeup.Raise();
    EXPECT_TRUE(readable(wakeup));
}

}  // namespace
}  // namespace greyport
