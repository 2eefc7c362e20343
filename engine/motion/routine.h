#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vantorel {

struct Job;

/// A handle to a running routine or a pending delayed call.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const;
    void cancel() const;

private:
    std::weak_ptr<Job> job_;
};

/// What a routine is waiting for. No wait ends in the frame in which it began, but `endOfFrame`.
struct Wait {
    double seconds = 0;
    bool endOfFrame = false;
    std::function<bool()> condition;
};

/// Seconds of game time.
inline Wait seconds(double seconds) { return {.seconds = seconds}; }
inline Wait nextFrame() { return {}; }
/// Until after this frame's late calls.
inline Wait endOfFrame() { return {.endOfFrame = true}; }

/// Until `condition` holds; it is tested once a frame.
template <class Condition>
Wait until(Condition condition) {
    // g++ 12 destroys the captures of a lambda written inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");
    return {.condition = condition};
}

/// Behaviour that takes time, written as a coroutine and run with `Component::start`. It can
/// `co_await` a `Wait`, another routine, a `Task` or a `Tween`. Write one as a member function that
/// takes its arguments by value: a lambda's captures, and references, do not outlive the first
/// wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type> callee;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            callee = std::exchange(routine.handle_, nullptr);
            return {};
        }
        template <class Handle>
            requires requires(const Handle& handle) { handle.running(); }
        std::suspend_always await_transform(const Handle& handle) {
            wait = {.condition = [handle] { return !handle.running(); }};
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

} // namespace vantorel
