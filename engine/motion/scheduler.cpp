/*
 * Runs delayed calls and coroutines as shared `Job`s, kept in two lists, while a `Task` holds only
 * a weak pointer. Each pass goes through `sweep`, which visits the live jobs and then erases the
 * dead ones. A routine's job holds a stack of coroutines: `resume` works on the top one until it
 * waits, pushing what it awaits and popping what has finished.
 */
#include "engine/motion/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace vantorel {

/// A delayed call or a routine.
struct Job {
    enum class Kind { Call, Routine };

    Job(Kind kind, Component& owner) : kind(kind), owner(owner), epoch(ownersEpoch()) {}

    /// The owner ends all its jobs of a kind by moving on to a new epoch.
    std::uint32_t ownersEpoch() const {
        return kind == Kind::Call ? owner->callEpoch_ : owner->routineEpoch_;
    }
    // The owner is tested before the epoch, which is read through it.
    bool alive() const { return !ended && owner && epoch == ownersEpoch(); }

    Kind kind;
    Ref<Component> owner;
    std::uint32_t epoch;
    bool ended = false;
    Wait wait;
    Stopwatch waiting;

    Action action;
    std::optional<double> period;
    /// The routine, and after it those that it is waiting for.
    std::vector<Routine> stack;
};

namespace {

/// Visits the live jobs. Those that a visit adds wait for the next pass.
template <class Visit>
void sweep(std::vector<std::shared_ptr<Job>>& jobs, Visit visit) {
    // A visit may append jobs and so reallocate the list, hence the index and the fixed count;
    // erasing waits until the loop is over.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (job.alive()) guarded([&] { visit(job); });
    }
    std::erase_if(jobs, [](const auto& job) { return !job->alive(); });
}

} // namespace

bool Task::running() const {
    const auto job = job_.lock();
    return job && job->alive();
}

void Task::cancel() const {
    if (const auto job = job_.lock()) job->ended = true;
}

Task Scheduler::call(Component& owner, double delay, std::optional<double> period, Action action) {
    const auto job = calls_.emplace_back(std::make_shared<Job>(Job::Kind::Call, owner));
    job->wait.seconds = delay;
    job->period = period;
    job->action = std::move(action);
    return Task(job);
}

Task Scheduler::start(Component& owner, Routine routine) {
    // The copied pointer keeps the job within reach if the routine starts others and the list
    // reallocates.
    const auto job = routines_.emplace_back(std::make_shared<Job>(Job::Kind::Routine, owner));
    job->stack.push_back(std::move(routine));
    guarded([&] { resume(*job); });
    return Task(job);
}

void Scheduler::runCalls() {
    sweep(calls_, [](Job& job) {
        if (!job.waiting.passed(job.wait.seconds)) return;
        job.ended = !job.period;
        // The next due time builds on the last, so late frames cause no drift: delay 1 and period
        // 0.5 fall due at 1, 1.5 and 2.
        job.wait.seconds += job.period.value_or(0);
        job.action();
    });
}

void Scheduler::resumeAll(bool endOfFrame) {
    sweep(routines_, [endOfFrame](Job& job) {
        const Wait& wait = job.wait;
        if (wait.endOfFrame != endOfFrame) return;
        if (!endOfFrame && !job.waiting.passed(wait.seconds)) return;
        if (!wait.condition || wait.condition()) resume(job);
    });
}

void Scheduler::resume(Job& job) {
    while (job.alive()) {
        const auto current = job.stack.back().handle_;
        try {
            current.resume();
        } catch (...) {
            job.ended = true;
            throw;
        }
        // A finished coroutine stays suspended at its end, so its promise can still be read until
        // the pop destroys it.
        auto& promise = current.promise();
        if (current.done()) {
            job.stack.pop_back();
            if (job.stack.empty()) job.ended = true;
        } else if (promise.callee) {
            job.stack.push_back(Routine(std::exchange(promise.callee, nullptr)));
        } else {
            job.wait = std::move(promise.wait);
            job.waiting = {};
            return;
        }
    }
}

} // namespace vantorel
