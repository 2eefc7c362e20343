#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace vantorel {

/// Something to do: a button's handler, a completion.
using Action = std::function<void()>;

/// One action that runs the given ones in order.
template <class... Actions>
Action inOrder(Actions... actions) {
    return [=] { (actions(), ...); };
}

/// A list of handlers, called in the order they were connected. A handler dies with its owner, and
/// may connect or disconnect others; one connected during an `emit` first hears the next.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; an empty one is ignored.
    void connect(const Mortal& owner, Handler handler) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
        if (handler) slots_.push_back(std::make_shared<Slot>(owner, std::move(handler)));
    }

    /// Removes every handler of `owner`.
    void disconnect(const Mortal& owner) {
        for (const auto& slot : slots_) {
            if (slot->owner == &owner) slot->owner = nullptr;
        }
    }

    void emit(Args... args) const {
        const auto listening = slots_;
        for (const auto& slot : listening) {
            if (slot->owner) slot->handler(args...);
        }
    }

private:
    struct Slot {
        Ref<const Mortal> owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace vantorel
