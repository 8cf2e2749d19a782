#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace greyport {

// Thrown by work that was asked to stop and did (JobThread::Cancel): not a
// failure to tell anyone of.
struct Cancelled {};

// Runs jobs one after another, in the order they were handed in, on a thread
// of its own, so that a window's thread only hands work over and goes on.
// Each job gets a stop token of its own, which Cancel requests; a job checks
// it where stopping leaves things whole, and one that does not check runs to
// its end anyway.
class JobThread {
public:
    using Job = std::function<void(std::stop_token)>;

    JobThread();
    // Cancels every job and waits for the one under way to end; the others
    // do not run.
    ~JobThread();
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    void Post(Job job);
    // Asks the job under way and every job waiting to stop: those waiting
    // still run, with their token stopped from the start, so that each can
    // end as a job stopped ends.
    void Cancel();

private:
    struct Waiting {
        Job job;
        std::stop_source stop;
    };
    void run(const std::stop_token& closing);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Waiting> waiting_;
    std::stop_source current_;  // the job under way's
    std::jthread thread_;  // last: started once the rest is ready
};

}  // namespace greyport
