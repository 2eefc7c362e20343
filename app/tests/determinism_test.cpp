#include <gtest/gtest.h>

#include "app/games.h"
#include "tools/rig/trial.h"

namespace vantorel {
namespace {

// Two runs of one seed must agree frame by frame: bodies, the computer's searches on the workers,
// dice, shuffled decks and spawned waves all descend from it.
TEST(Determinism, TheSameSeedGivesTheSameMatch) {
    const std::vector<HubEntry> games = allGames();
    struct Case {
        std::string_view game;
        Mode mode;
        int seed;
    };
    for (const auto& [name, mode, seed] :
         {Case{"airhockey", Mode::Hard, 3}, Case{"conquest", Mode::Normal, 5},
          Case{"ludo", Mode::Computer, 2}, Case{"pool", Mode::Hard, 4},
          Case{"fourinarow", Mode::Hard, 6}}) {
        const auto entry =
            std::ranges::find(games, name, [](const HubEntry& e) { return e.game.name; });
        ASSERT_NE(entry, games.end()) << name;
        const auto play = [&] {
            Rig rig(games, {.seed = static_cast<std::uint64_t>(seed)});
            Trial trial(rig, entry->game, mode, seed);
            const Report report = trial.play();
            EXPECT_TRUE(report.complaints.empty()) << name << ": " << *report.complaints.begin();
            return std::pair(report.digest, report.frames);
        };
        EXPECT_EQ(play(), play()) << name;
    }
}

} // namespace
} // namespace vantorel
