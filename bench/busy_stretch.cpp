// The longest stretch in which one thread of another process was runnable
// without a break, read from outside. Its runnable time — on a processor or
// waiting for one (the first two fields of /proc/PID/task/TID/schedstat, in
// nanoseconds), so that a busy machine does not break a stretch — is sampled
// every 5 ms. The kernel adds to it a scheduler tick at a time, so one sample
// says little; over the last 20 ms, a thread that waits for events is
// runnable for a small part of the time and one held by work for nearly all
// of it: at least three fifths of those 20 ms continues a stretch. Ends when
// the thread has been idle for the settle time (or has ended) and prints the
// longest stretch in milliseconds. Usage: busy_stretch PID TID SETTLE_MS
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSample = std::chrono::milliseconds(5);
constexpr auto kWindow = std::chrono::milliseconds(20);

std::optional<std::int64_t> RunnableTime(const std::string& schedstat) {
    std::ifstream file(schedstat);
    std::int64_t running = 0, waiting = 0;
    if (!(file >> running >> waiting)) return std::nullopt;
    return running + waiting;
}

struct Sample {
    Clock::time_point at;
    std::int64_t runnable;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: busy_stretch PID TID SETTLE_MS\n");
        return 2;
    }
    const std::string schedstat = std::string("/proc/") + argv[1] + "/task/" + argv[2] + "/schedstat";
    const auto settle = std::chrono::milliseconds(std::atoll(argv[3]));
    const std::optional<std::int64_t> first = RunnableTime(schedstat);
    if (!first) return 1;
    std::deque<Sample> recent{{Clock::now(), *first}};
    Clock::time_point lastBusy = recent.front().at, stretchFrom = lastBusy;
    bool inStretch = false;
    Clock::duration longest{};
    while (Clock::now() - lastBusy < settle) {
        std::this_thread::sleep_for(kSample);
        const std::optional<std::int64_t> runnable = RunnableTime(schedstat);
        if (!runnable) break;
        const Sample now{Clock::now(), *runnable};
        while (recent.size() > 1 && now.at - recent[1].at >= kWindow) recent.pop_front();
        const Sample& then = recent.front();
        recent.push_back(now);
        const bool busy = std::chrono::nanoseconds(now.runnable - then.runnable) * 5 >= (now.at - then.at) * 3;
        if (!busy) {
            inStretch = false;
            continue;
        }
        if (!inStretch) stretchFrom = then.at;
        inStretch = true;
        lastBusy = now.at;
        if (now.at - stretchFrom > longest) longest = now.at - stretchFrom;
    }
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
    return 0;
}
