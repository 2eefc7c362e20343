#include "games/sevenup/dice.h"

#include "games/common/dice.h"

namespace vantorel::sevenup {
namespace {

constexpr int kFaces = 6;
constexpr double kAppearSeconds = 0.3;
constexpr double kLandSeconds = 0.25;
/// How much nearer it seems at the top of its hop, as a share of its size, and how high that is in
/// the units of its parent.
constexpr float kBounce = 0.25f;
constexpr float kHop = 70;
constexpr float kSpin = -900;

/// Two hops, each from the ground and back, over the length of a tumble.
float hop(float t) {
    const float within = std::fmod(t * 2, 1.0f);
    return (t < 0.5f ? 4 : 2) * within * (1 - within);
}

} // namespace

void Dice::PlayAnimation(int randomDiceSide) {
    anim->setTrigger("Diceroll");
    anim->setInteger("OutcomeValue", randomDiceSide);
    anim->setTrigger("DiceResult");
}

int Dice::GeneratingNumbers() { return finalSide = random().whole(1, kFaces); }

std::optional<int> Dice::landedFace() const {
    const std::string state = object().get<Animator>().stateName();
    for (int face = 1; face <= kFaces; ++face) {
        if (state == std::to_string(face)) return face;
    }
    return std::nullopt;
}

void animateDie(Object& die, Sprite& face) {
    const auto show = [&face](std::string picture, float scale, float angle, float lift = 0) {
        face.picture = std::move(picture);
        face.object().setScale(scale);
        face.object().setLocalAngle(angle);
        face.object().setLocalPosition(Vec2{0, lift});
    };
    const auto appear = [show](float t) {
        show(kUnrolledDie, lerp(0.5f, 1.0f, ease::outBack(t)), 0);
    };
    // Each die glimpses its own faces, so that the two never tumble alike.
    const auto tumble = [show, glimpses = random().whole(0, kFaces - 1)](float t) {
        constexpr std::array kGlimpses{3, 6, 2, 4, 1, 5, 2, 6, 3, 5, 1, 4};
        const auto glimpse = static_cast<std::size_t>(t * static_cast<float>(kGlimpses.size()));
        show(pictureOfFace(
                 kGlimpses[(glimpse + static_cast<std::size_t>(glimpses)) % kGlimpses.size()]),
             1 + kBounce * hop(t), kSpin * ease::outCubic(t), kHop * hop(t));
    };
    auto& animator = die.add<Animator>()
                         .state({.name = "Waiting", .seconds = kAppearSeconds, .pose = appear})
                         .state({.name = "Rolling",
                                 .seconds = Dice::kTumbleSeconds,
                                 .pose = tumble,
                                 .next = "Landing"})
                         .state({.name = "Landing", .seconds = 0.01})
                         .rule({.to = "Rolling", .trigger = "Diceroll"});
    for (int number = 1; number <= kFaces; ++number) {
        const auto land = [show, number](float t) {
            show(pictureOfFace(number), lerp(1.25f, 1.0f, ease::outBack(t)), 0);
        };
        const std::string name = std::to_string(number);
        animator.state({.name = name, .seconds = kLandSeconds, .pose = land})
            .rule({.from = "Landing",
                   .to = name,
                   .trigger = "DiceResult",
                   .integer = "OutcomeValue",
                   .equals = number});
    }
}

} // namespace vantorel::sevenup
