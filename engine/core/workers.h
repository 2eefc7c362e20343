#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/signal.h"

namespace vantorel {

/// A small pool of threads. A job must not touch objects, components or handles.
class Workers {
public:
    ~Workers();

    void queue(Action job);
    /// Blocks until every job queued so far has finished, running those not yet started.
    void waitForAll();

private:
    void work(const std::stop_token& stop);
    /// Runs the first waiting job with `lock` released, and counts it finished.
    void runFront(std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Action> waiting_;
    int unfinished_ = 0;
    std::vector<std::jthread> threads_;
};

/// Completions waiting for the main thread.
class Mailbox {
public:
    void post(Action completion);
    /// Runs what has been posted; what that posts in turn waits for the next delivery.
    void deliver();

private:
    std::mutex mutex_;
    std::vector<Action> waiting_;
};

Workers& workers();

/// Runs `completion` on the main thread at the start of the next frame. Any thread may call this.
void postToMainThread(Action completion);

} // namespace vantorel
