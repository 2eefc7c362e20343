#pragma once

#include "tools/rig/trial.h"

namespace vantorel {

/// One visit of a tour: a game, entered in one of its modes, and how it was left.
struct Leg {
    /// Counting from 1.
    int round = 1;
    const Game* game = nullptr;
    Mode mode = Mode::Two;
    int seed = 1;
    /// Played to the result, rather than left by the exit.
    bool toTheResult = false;
    /// When the exit is taken, in seconds of play, unless the result comes first.
    double leaveAfter = 0;
    Report report;
};

/// What came of a tour.
struct TourReport {
    int legs = 0;
    /// The bytes of the heap in use at the hub after each round.
    std::vector<std::size_t> heapAfterRound;
    /// Everything that was not as it should be, over all the legs too.
    std::set<std::string> complaints;
};

/// Plays every game of `entries` in one run, `rounds` times over, each round in its own shuffled
/// order, and leaves most visits by the exit at a random moment. After every return the hub must be
/// as a fresh one, and the heap must not grow from one round to the next. The same seed gives the
/// same tour. `afterLeg` is told of each visit as it ends.
TourReport tour(const std::vector<HubEntry>& entries, std::uint64_t seed, int rounds = 2,
                const std::function<void(const Leg&)>& afterLeg = {});

/// The bytes of the heap in use now, by the main thread's arena or by a sanitizer's allocator.
std::size_t heapInUse();

} // namespace vantorel
