#include "conversion/job_thread.h"

#include <utility>

namespace greyport {

JobThread::JobThread() : thread_([this](const std::stop_token& closing) { run(closing); }) {}

JobThread::~JobThread() {
    Cancel();
    thread_.request_stop();
    thread_.join();
}

void JobThread::Post(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::move(job), {}});
    }
    wake_.notify_one();
}

void JobThread::Cancel() {
    const std::scoped_lock lock(mutex_);
    current_.request_stop();
    for (Waiting& waiting : waiting_) waiting.stop.request_stop();
}

// A job's failures are its own to hand back: one escaping here ends the
// program, as on any thread.
void JobThread::run(const std::stop_token& closing) {
    for (;;) {
        Waiting next;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, closing, [this] { return !waiting_.empty(); }) || closing.stop_requested()) return;
            next = std::move(waiting_.front());
            waiting_.pop_front();
            current_ = next.stop;
        }
        next.job(next.stop.get_token());
    }
}

}  // namespace greyport
