#include "tools/rig/player.h"

#include "games/sheepfight/game.h"
#include "games/sheepfight/screen.h"

namespace vantorel::sheepfight {
namespace {

/// Sends each sheep as soon as its side may, after a moment's look at the field: mostly into the
/// lane where the other side is strongest, now and then into an empty one to slip a sheep through.
class Shepherd : public Player {
public:
    using Player::Player;

    void enter(const Action& atLevel) override {
        // The first visit opens the account panel, which a person fills in before playing.
        if (rig.reachable("New farm")) rig.tapButton("New farm");
        rig.chooseMode(mode, atLevel);
    }

    void act() override {
        const GameController_SheepFight* controller = scene().find<GameController_SheepFight>();
        const StartGameCountDown_SheepBattle* gate = scene().find<StartGameCountDown_SheepBattle>();
        if (!controller || !gate || !gate->gameStarted || !controller->isPlaying) return;
        if (send(*controller, *gate, false)) return;
        if (mode == Mode::Two) send(*controller, *gate, true);
    }

private:
    static constexpr float kSlowestLook = 1.2f;
    /// The share of its sends that go into the quietest lane instead.
    static constexpr float kSneakiness = 0.3f;

    bool send(const GameController_SheepFight& controller,
              const StartGameCountDown_SheepBattle& gate, bool black) {
        const std::size_t seat = black ? 1 : 0;
        const bool ready = black ? controller.isBlackReady : controller.isReady;
        const bool waiting =
            black ? bool(controller.CurentBlackSheep) : bool(controller.currentSheep);
        if (!ready || waiting) {
            look_[seat] = dice.real(0.2f, kSlowestLook);
            return false;
        }
        if ((look_[seat] -= clock().realDelta()) > 0) return false;
        const std::optional<int> lane = choose(black, gate);
        if (!lane) return false;
        rig.tap(*gate.lane.at(static_cast<std::size_t>(*lane + (black ? kLanes : 0))));
        look_[seat] = dice.real(0.2f, kSlowestLook);
        return true;
    }

    std::optional<int> choose(bool black, const StartGameCountDown_SheepBattle& gate) {
        const GameManager_SheepFight* match = scene().find<GameManager_SheepFight>();
        if (!match) return std::nullopt;
        const auto& mine = black ? match->binstaceWeights : match->winstaceWeights;
        const auto& theirs = black ? match->winstaceWeights : match->binstaceWeights;
        const bool sneak = dice.chance(kSneakiness);
        std::optional<int> best;
        float bestScore = 0;
        for (int lane = 0; lane < kLanes; ++lane) {
            const Object& area =
                *gate.lane.at(static_cast<std::size_t>(lane + (black ? kLanes : 0)));
            if (!area.get<Collider>().enabled()) continue;
            const auto at = static_cast<std::size_t>(lane);
            const float threat = static_cast<float>(theirs[at] - mine[at]);
            const float score = (sneak ? -std::abs(threat) : threat) + dice.real(0, 15);
            if (!best || score > bestScore) {
                best = lane;
                bestScore = score;
            }
        }
        return best;
    }

    std::array<float, 2> look_{};
};

const Enlisted<Shepherd>
    kScript({.game = kGame.name, .computer = "black", .survivors = {"SheepContract_SheepFight"}});

} // namespace
} // namespace vantorel::sheepfight
