/*
 * Brings a component's life-cycle calls into line with its object's state, and hands its routines
 * and timed calls to the scheduler.
 */
#include "engine/scene/component.h"

#include "engine/motion/scheduler.h"
#include "engine/scene/scene.h"

namespace vantorel {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    catchUp();
}

Task Component::start(Routine routine) {
    if (!object_->active()) {
        logWarning("A routine cannot start on the inactive object \"{}\".", object_->name);
        return {};
    }
    return scheduler().start(*this, std::move(routine));
}

Task Component::after(double seconds, Action action) {
    return scheduler().call(*this, seconds, std::nullopt, std::move(action));
}

Task Component::every(double first, double period, Action action) {
    return scheduler().call(*this, first, period, std::move(action));
}

void Component::catchUp() {
    if (unfinished_) return;
    if (!created_ && !dying_ && object_->active()) {
        // Set before the call, so that a `setEnabled` inside `onCreate`, which comes back here,
        // cannot create it twice.
        created_ = true;
        guarded([this] { onCreate(); });
    }
    // Worked out after `onCreate`, which may have switched the component off; it then gets no
    // `onEnable`.
    const bool shouldRun = enabled_ && !dying_ && object_->active();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_ && !started_) scene().newcomers_.emplace_back(this);
    guarded([this] { running_ ? onEnable() : onDisable(); });
}

} // namespace vantorel
