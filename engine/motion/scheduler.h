/*
 * Queues delayed calls and routines in two lists, driven by one pass for the calls and two for the
 * routines, each of which resumes only the waits meant for it.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace vantorel {

/// Runs the delayed calls and the routines of all components.
class Scheduler {
public:
    Task call(Component& owner, double delay, std::optional<double> period, Action action);
    Task start(Component& owner, Routine routine);

    void runCalls();
    void runRoutines() { resumeAll(false); }
    void runEndOfFrame() { resumeAll(true); }

private:
    void resumeAll(bool endOfFrame);
    static void resume(Job& job);

    std::vector<std::shared_ptr<Job>> calls_;
    std::vector<std::shared_ptr<Job>> routines_;
};

Scheduler& scheduler();

} // namespace vantorel
