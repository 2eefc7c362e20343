/*
 * Runs queued jobs on a few threads started on demand, and holds completions until they are
 * delivered.
 */
#include "engine/core/workers.h"

#include "engine/core/log.h"

namespace vantorel {
namespace {

constexpr int kMostThreads = 4;

} // namespace

// The threads are the last member, so they are stopped and joined while the mutex and queue still
// exist.
Workers::~Workers() { waitForAll(); }

void Workers::queue(Action job) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
    ++unfinished_;
    // A second unfinished job starts a second thread, but a fifth starts none.
    if (std::ssize(threads_) < std::min(unfinished_, kMostThreads)) {
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
    changed_.notify_all();
}

void Workers::waitForAll() {
    std::unique_lock lock(mutex_);
    // The waiting thread takes jobs too, rather than sleep while a worker wakes to start them.
    while (unfinished_ > 0) {
        if (waiting_.empty())
            changed_.wait(lock, [this] { return unfinished_ == 0 || !waiting_.empty(); });
        else
            runFront(lock);
    }
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) runFront(lock);
}

void Workers::runFront(std::unique_lock<std::mutex>& lock) {
    const Action job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    // The lock is free here, so a job may queue others; a standard exception is caught, so the
    // count below still falls.
    guarded(job);
    lock.lock();
    --unfinished_;
    changed_.notify_all();
}

void Mailbox::post(Action completion) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(completion));
}

void Mailbox::deliver() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(mutex_);
        // Taking the list out under the lock lets a completion post again without deadlock.
        due.swap(waiting_);
    }
    for (const Action& completion : due) guarded(completion);
}

} // namespace vantorel
