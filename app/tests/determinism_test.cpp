#include <gtest/gtest.h>

#include "app/games.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

// Two runs of one seed must agree frame by frame: bodies, the computer's searches on the workers,
// its aim, and dice all descend from it.
TEST(Determinism, TheSameSeedGivesTheSameMatch) {
    const std::vector<HubEntry> games = allGames();
    struct Case {
        std::string_view game;
        Mode mode;
        int seed;
    };
    for (const auto& [name, mode, seed] :
         {Case{"airhockey", Mode::Normal, 2}, Case{"fourinarow", Mode::Hard, 1},
          Case{"knifehit", Mode::Hard, 3}, Case{"tank", Mode::Easy, 1},
          Case{"yatzy", Mode::Easy, 1}}) {
        const auto entry =
            std::ranges::find(games, name, [](const HubEntry& e) { return e.game.name; });
        ASSERT_NE(entry, games.end()) << name;
        const auto play = [&](int chosen) {
            Rig rig(games, {.seed = static_cast<std::uint64_t>(chosen)});
            Trial trial(rig, entry->game, mode, chosen);
            const Report report = trial.play();
            EXPECT_TRUE(report.complaints.empty()) << name << ": " << *report.complaints.begin();
            return std::pair(report.digest, report.frames);
        };
        const auto first = play(seed);
        EXPECT_EQ(play(seed), first) << name;
        // The digest tells matches apart at all.
        EXPECT_NE(play(seed + 1), first) << name;
    }
}

} // namespace
} // namespace vantorel
