#include "cli/ordered_batch.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace greyport {

namespace {

// What the workers and the reporting thread share, under one lock.
class Shared {
public:
    explicit Shared(std::size_t count) : results_(count) {}

    // The next item to work on; nullopt when every item has been taken.
    std::optional<std::size_t> take() {
        const std::lock_guard lock(mutex_);
        if (next_ == results_.size()) return std::nullopt;
        state_.latest = next_;
        return next_++;
    }

    void finish(std::size_t i, std::exception_ptr failure) {
        {
            const std::lock_guard lock(mutex_);
            ++state_.finished;
            if (failure) ++state_.failed;
            results_[i] = std::move(failure);
        }
        changed_.notify_one();
    }

    // Reports every result that is due, then waits up to interval for more;
    // the user's callbacks run with the lock released.
    void reportAll(const BatchCallbacks& callbacks) {
        callbacks.watch(BatchState{});
        std::unique_lock lock(mutex_);
        for (std::size_t due = 0; due < results_.size();) {
            while (due < results_.size() && results_[due]) {
                const std::exception_ptr failure = std::move(*results_[due]);
                results_[due].reset();
                const BatchState state = state_;
                lock.unlock();
                callbacks.report(due, failure);
                callbacks.watch(state);
                lock.lock();
                ++due;
            }
            if (due == results_.size()) break;
            changed_.wait_for(lock, callbacks.interval, [&] { return results_[due].has_value(); });
            const BatchState state = state_;
            lock.unlock();
            callbacks.watch(state);
            lock.lock();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Each item's failure once it is done (null for none), until reported.
    std::vector<std::optional<std::exception_ptr>> results_;
    std::size_t next_ = 0;
    BatchState state_;
};

}  // namespace

void RunOrdered(std::size_t count, unsigned workers, const BatchCallbacks& callbacks) {
    Shared shared(count);
    std::vector<std::jthread> threads;
    const std::size_t started = std::min<std::size_t>(std::max(workers, 1u), count);
    for (std::size_t t = 0; t < started; ++t) {
        threads.emplace_back([&] {
            while (const std::optional<std::size_t> i = shared.take()) shared.finish(*i, callbacks.work(*i));
        });
    }
    shared.reportAll(callbacks);
}

}  // namespace greyport
