#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>

namespace greyport {

// How far a batch has come, as its watcher sees it.
struct BatchState {
    std::size_t finished = 0;  // in any order
    std::size_t failed = 0;    // of those finished
    std::size_t latest = 0;    // the index started last
};

struct BatchCallbacks {
    // Does item i and returns its failure, null when it succeeded. Runs on
    // the batch's own threads, several at once.
    std::function<std::exception_ptr(std::size_t i)> work;
    // Told the result of item i, in index order: as soon as it and every
    // item before it are done.
    std::function<void(std::size_t i, const std::exception_ptr& failure)> report;
    // Told the state after each report and every interval while waiting.
    std::function<void(const BatchState&)> watch;
    std::chrono::milliseconds interval{250};
};

// Runs work for the items 0 to count - 1 on `workers` threads, each taking
// the next item not yet started, so at most `workers` items are in hand at a
// time. report and watch run on the calling thread, one call at a time,
// which keeps what the user reads in the order of a serial run whatever
// finishes first.
void RunOrdered(std::size_t count, unsigned workers, const BatchCallbacks& callbacks);

}  // namespace greyport
