#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace vantorel {

using Events = std::vector<std::string>;

/// Writes down the calls that it gets, each after its object's name.
class Witness : public Component {
public:
    explicit Witness(Events& events) : events_(events) {}

    void note(std::string_view what) {
        events_.push_back(fmt::format("{} {}", object().name, what));
    }

private:
    Events& events_;
};

/// An engine at 50 frames a second, so that each frame has exactly one physics step.
class EngineTest : public testing::Test {
protected:
    EngineTest() { clock().frameRate = 50; }
    void TearDown() override { EXPECT_EQ(engine.faults().size(), expectedFaults); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.frame();
    }
    /// What has been written down since the last time.
    Events seen() { return std::exchange(events, {}); }

    Events events;
    Engine engine;
    std::size_t expectedFaults = 0;
};

} // namespace vantorel
