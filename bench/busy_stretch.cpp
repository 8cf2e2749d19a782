// The longest stretch in which one thread of another process was runnable
// without a break, read from outside. The thread's state (the third field
// of /proc/PID/task/TID/stat: R while it runs or waits for a processor, so
// that a busy machine does not break a stretch) is sampled every
// millisecond. The kernel keeps the state current at every switch, where
// its time counters may wait for a scheduler tick that a processor running
// one thread alone need not take. A thread that waits for events is
// runnable for a small part of the time and one held by work for nearly all
// of it: a sample at which at least three fifths of the last 20 ms were
// runnable continues a stretch. Ends when the thread has been idle for the
// settle time (or has ended) and prints the longest stretch in
// milliseconds. Usage: busy_stretch PID TID SETTLE_MS
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSample = std::chrono::milliseconds(1);
constexpr auto kWindow = std::chrono::milliseconds(20);

// Whether the thread is runnable; nothing once it has ended. The name in
// the second field is in parentheses and may hold spaces and parentheses of
// its own: the state follows the last closing one.
std::optional<bool> Runnable(const std::string& stat) {
    std::ifstream file(stat);
    std::string line;
    if (!std::getline(file, line)) return std::nullopt;
    const std::size_t name = line.rfind(')');
    if (name == std::string::npos || name + 2 >= line.size()) return std::nullopt;
    return line[name + 2] == 'R';
}

struct Sample {
    Clock::time_point at;
    bool runnable;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: busy_stretch PID TID SETTLE_MS\n");
        return 2;
    }
    const std::string stat = std::string("/proc/") + argv[1] + "/task/" + argv[2] + "/stat";
    const auto settle = std::chrono::milliseconds(std::atoll(argv[3]));
    const std::optional<bool> first = Runnable(stat);
    if (!first) return 1;
    std::deque<Sample> recent{{Clock::now(), *first}};
    int runnableInWindow = *first ? 1 : 0;
    Clock::time_point lastBusy = recent.front().at, stretchFrom = lastBusy;
    bool inStretch = false;
    Clock::duration longest{};
    while (Clock::now() - lastBusy < settle) {
        std::this_thread::sleep_for(kSample);
        const std::optional<bool> runnable = Runnable(stat);
        if (!runnable) break;
        const Sample now{Clock::now(), *runnable};
        recent.push_back(now);
        runnableInWindow += now.runnable ? 1 : 0;
        while (now.at - recent.front().at > kWindow) {
            runnableInWindow -= recent.front().runnable ? 1 : 0;
            recent.pop_front();
        }
        // A full window's worth of samples before any verdict.
        if (now.at - recent.front().at < kWindow * 9 / 10) continue;
        const bool busy = runnableInWindow * 5 >= static_cast<int>(recent.size()) * 3;
        if (!busy) {
            inStretch = false;
            continue;
        }
        if (!inStretch) stretchFrom = recent.front().at;
        inStretch = true;
        lastBusy = now.at;
        if (now.at - stretchFrom > longest) longest = now.at - stretchFrom;
    }
    std::printf("%lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
    return 0;
}
