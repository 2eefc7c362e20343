/*
 * A scripted carrom player that sees the board directly but acts only by dragging, as a person
 * would. Each shot takes two rounds of `act`: `place` tries spots along the line and moves the
 * slider to the best, then `shoot` aims from where the striker really came to lie. Both judge a
 * spot with `bestShot`, and `placed_` remembers which round is due.
 */
#include "tools/rig/player.h"

#include "games/carrom/game.h"
#include "games/carrom/match.h"
#include "games/carrom/pocket.h"

namespace vantorel::CarromGameAI {
namespace {

/// Looks along its line for the straightest open shot at a pocket, and plays it with a hand that is
/// steadier for some seeds than for others.
class CarromPlayer : public Player {
public:
    using Player::Player;

    void act() override {
        const auto* striker = scene().find<StrikerControl_CaromGame>();
        if (!striker || striker->Bot || striker->strikerThrowed || match().gameOver) return;
        if (striker->Trigred || !atRest()) return;
        // Sets the flag and tests its old value in one go, so the first round only places. The
        // shot waits for a later call, when the checks above have passed again and the striker has
        // crept off any coin.
        if (!std::exchange(placed_, true)) return place(*striker);
        placed_ = false;
        shoot(*striker);
    }

private:
    static constexpr int kPlaces = 21;

    struct Shot {
        float promise = 0;
        /// Where the striker should be as it meets the coin.
        Vec2 aim{};
    };

    static bool atRest() {
        return std::ranges::all_of(physics().bodies(),
                                   [](const Body* body) { return body->speed() < 0.1f; });
    }

    /// Its own coins, but not the last one while the queen is on the board.
    static std::vector<Object*> targets(Side side) {
        std::vector<Object*> coins = scene().findAllTagged(coinTagOf(side));
        if (Object* queen = scene().findTagged(kQueenTag)) {
            // Clearing its colour before the queen is covered loses the match, so she becomes the
            // only target.
            if (coins.size() == 1) coins.clear();
            coins.push_back(queen);
        }
        return coins;
    }

    // Sweeps a circle of the moving piece's size along the way, since a bare line would miss a
    // coin that it grazes. The target coin is left out because it is meant to be hit, or is itself
    // the piece that moves. Triggers do not block.
    static bool open(Vec2 from, Vec2 to, float radius, const Object& coin) {
        return !castCircle(from, radius, normalized(to - from), distance(from, to),
                           {.triggers = false, .except = &coin});
    }

    /// With no pocket on, it hits a coin full in the face to shake things up.
    Shot bestShot(Side side, Vec2 from) {
        Shot best;
        for (const Object* coin : targets(side)) {
            const Vec2 at = coin->position();
            // A tiny random promise gives every coin a chance as a fallback, while nearly any real
            // shot beats it.
            if (const float whim = dice.real(0, 0.01f); whim > best.promise) best = {whim, at};
            for (const auto* pocket : scene().findAll<pocket_CaromGame>()) {
                const Vec2 hole = pocket->object().position();
                const Vec2 way = normalized(hole - at);
                // At contact the two centres are both radii apart, with the coin between the
                // striker and the pocket.
                const Vec2 aim = at - way * (kCoinRadius + kStrikerRadius);
                const float fullness = dot(normalized(aim - from), way);
                // Fullness is 1 for a head-on hit and falls as the cut gets thinner; at 0.3 or
                // below the shot is worth nothing. A full hit with the pocket one unit from the
                // coin gives 0.7 / 2 = 0.35.
                const float promise = (fullness - 0.3f) / (1 + distance(at, hole));
                if (promise > best.promise && open(from, aim, kStrikerRadius, *coin) &&
                    open(at, hole, kCoinRadius, *coin))
                    best = {promise, aim};
            }
        }
        return best;
    }

    void place(const StrikerControl_CaromGame& striker) {
        float bestX = 0;
        float bestPromise = 0;
        for (int place = 0; place < kPlaces; ++place) {
            const Vec2 from{
                lerp(-kLineReach, kLineReach, static_cast<float>(place) / (kPlaces - 1)),
                lineOf(striker.side())};
            // A striker set down on a coin would be nudged away, so the shot judged from here
            // would not be the one played.
            if (!overlapping(Form::circle(kStrikerRadius, from), {.triggers = false}).empty())
                continue;
            const float promise = bestShot(striker.side(), from).promise;
            if (promise <= bestPromise) continue;
            bestPromise = promise;
            bestX = from.x;
        }
        const Slider& slider = *striker.strikerSlider;
        // The slider's values are x positions on the line, so `bestX` can be used as one directly.
        const Affine track = toScreen(slider.object());
        rig.drag(track(slider.placeOf(slider.value())), track(slider.placeOf(bestX)), 0.5);
    }

    void shoot(const StrikerControl_CaromGame& striker) {
        const Vec2 from = striker.object().position();
        // Gives 1, 3, 5 or 7 as the widest error to either side, depending on the seed.
        const float shake = 1 + 2 * static_cast<float>(seed % 4);
        const Vec2 way = rotated(normalized(bestShot(striker.side(), from).aim - from),
                                 dice.real(-shake, shake));
        // The finger cannot leave the screen.
        float draw = dice.real(1.3f, 1.95f);
        while (!camera().view().contains(from - way * draw)) draw -= 0.05f;
        // The draw begins between 1.3 and 1.95, under the longest that counts, so the power is 650
        // to 975 unless the screen's edge shortens it.
        rig.drag(camera().toScreen(from), camera().toScreen(from - way * draw), 0.8);
    }

    bool placed_ = false;
};

const Enlisted<CarromPlayer> kScript(
    {.game = kGame.name,
     .limit = 1800,
     .idleEscapes = "the computer never plays for the queen, and the side that takes a colour down "
                    "to its last coin before she is covered loses: about one match in three"});

} // namespace
} // namespace vantorel::CarromGameAI
