#include "engine/input/input.h"

#include "engine/graphics/camera.h"

namespace vantorel {

Vec2 Touch::world() const { return camera().toWorld(position); }

Vec2 Pointer::world() const { return camera().toWorld(position); }

Vec2 KeyAction::value() const {
    const auto axis = [](Key less, Key more) {
        return int{input().held(more)} - int{input().held(less)};
    };
    return normalized({axis(left, right), axis(down, up)});
}

void Input::hover(Vec2 position) {
    if (!primary_.held) primary_.position = position;
}

void Input::key(Key key, bool down) {
    held_[static_cast<std::size_t>(key)] = down;
    if (down) nextPressed_[static_cast<std::size_t>(key)] = true;
}

void Input::cancelAll() {
    held_.reset();
    // What came before still happens, in its order and its frames; then every finger still down
    // is let go as cancelled.
    if (queue_.empty()) {
        cancelling_ = true;
    } else {
        queue_.push_back({.phase = Phase::Cancelled});
    }
}

void Input::beginFrame() {
    pressed_ = std::exchange(nextPressed_, {});
    wheel_ = std::exchange(nextWheel_, 0);
    typed_ = std::exchange(nextTyped_, {});

    for (auto i = std::ssize(touches_) - 1; i >= 0; --i) {
        if (touches_[i].down()) continue;
        std::erase(spoken_, touches_[i].id);
        touches_.erase(touches_.begin() + i);
        fingers_.erase(fingers_.begin() + i);
    }
    for (Touch& touch : touches_) {
        touch.phase = cancelling_ ? Phase::Cancelled : Phase::Held;
        touch.delta = {};
    }
    cancelling_ = false;
    // A cancelling waits for all that came before it, and all that comes after waits for it.
    bool earlierWaits = false;
    bool cancelWaits = false;
    std::erase_if(queue_, [&](const Event& event) {
        if (event.phase == Phase::Cancelled) {
            cancelWaits = cancelWaits || earlierWaits;
            if (!cancelWaits) cancelling_ = true;
            return !cancelWaits;
        }
        const bool applied = !cancelWaits && apply(event);
        earlierWaits = earlierWaits || !applied;
        return applied;
    });
    listFree();
}

void Input::reserve(int id) {
    if (spokenFor(id)) return;
    spoken_.push_back(id);
    listFree();
}

void Input::disownAll() {
    for (const Touch& touch : touches_) {
        if (!spokenFor(touch.id)) spoken_.push_back(touch.id);
    }
    listFree();
}

bool Input::spokenFor(int id) const { return std::ranges::find(spoken_, id) != spoken_.end(); }

void Input::listFree() {
    free_.clear();
    for (const Touch& touch : touches_) {
        if (!spokenFor(touch.id)) free_.push_back(touch);
    }
    followPrimary();
}

bool Input::apply(const Event& event) {
    const auto known = std::ranges::find(fingers_, event.finger);
    if (known == fingers_.end()) {
        if (event.phase != Phase::Began) return true;
        touches_.push_back({.id = freeId(), .position = event.position, .start = event.position});
        fingers_.push_back(event.finger);
        return true;
    }
    // A press and a release each get a frame to themselves, however quick the tap.
    Touch& touch = touches_[known - fingers_.begin()];
    if (touch.began() || !touch.down()) return false;
    touch.phase = event.phase == Phase::Ended ? Phase::Ended : Phase::Moved;
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.dragged = touch.dragged || distance(touch.start, touch.position) > Touch::kSlop;
    return true;
}

int Input::freeId() const {
    int id = 0;
    while (id == Touch::kNone || std::ranges::find(touches_, id, &Touch::id) != touches_.end())
        ++id;
    return id;
}

void Input::followPrimary() {
    // Once down for a frame the primary pointer stays with its finger; a new one may still be
    // taken by a control in its first frame, and then the next new finger is the pointer.
    auto touch = std::ranges::find(free_, primaryId_, &Touch::id);
    if (!primary_.held || touch == free_.end() || touch->began())
        touch = std::ranges::find_if(free_, &Touch::began);
    if (touch == free_.end()) {
        primary_ = {.position = primary_.position};
        return;
    }
    primaryId_ = touch->id;
    primary_ = {touch->position, touch->began(), touch->down(), touch->phase == Phase::Ended};
}

} // namespace vantorel
