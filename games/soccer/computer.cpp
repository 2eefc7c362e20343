#include "games/soccer/computer.h"

namespace vantorel::soccer {
namespace {

constexpr double kThinkingSeconds = 1;
/// How far behind the ball a disc must stand to be worth flicking.
constexpr float kRunUp = 1.5f;
/// A disc within this many degrees of the line through the ball and the goal shoots straight.
constexpr float kInLine = 10;

/// The further to one side of the ball a disc stands, the more finely it cuts.
struct Cut {
    float beyond = 0;
    float divisor = 1;
};
constexpr std::array<Cut, 4> kCuts{{{3, 1.25f}, {2, 1.6f}, {1, 2}, {0.5f, 2.5f}}};
/// The aim is off the ball's centre by this over a cut's divisor, and must still touch the ball.
constexpr float kDiscScale = 2;
static_assert(kDiscScale / kCuts[0].divisor < kDiscRadius + kBallRadius);

/// The level's strength at which a shot would be twice as hard.
constexpr float kDoublingStrength = 35;
/// A shot this strong is softened.
constexpr float kTooHard = 40;
constexpr float kSoftening = 0.82f;

constexpr std::array<glm::vec4, 4> kTeamSettings{
    {{3, 3, 3, 0}, {7, 7, 7, 0}, {12, 12, 12, 0}, {15, 15, 2, 0}}};

} // namespace

glm::vec4 TeamsManager::getTeamSettings(int levelId) {
    return levelId >= 0 && levelId < std::ssize(kTeamSettings) ? kTeamSettings[levelId]
                                                               : glm::vec4{};
}

Vec2 aimPoint(Vec2 shooter, Vec2 ball, Vec2 goal) {
    if (std::abs(turnBetween(angleOf(goal - shooter), angleOf(ball - shooter))) <= kInLine)
        return ball;
    const float dy = shooter.y - ball.y;
    for (const Cut& cut : kCuts) {
        if (std::abs(dy) > cut.beyond)
            return ball - Vec2{0, std::copysign(kDiscScale / cut.divisor, dy)};
    }
    return ball;
}

void OpponentAI::onCreate() {
    gameController = scene().findTagged(GlobalGameManager::kTag)->get<GlobalGameManager>();
    target = scene().findTagged(kBallTag);
    PlayerBasketCenter = scene().findTagged(kRedGoalCentreTag);
    myTeam = callUp(kComputerTag, "Opponent-Player-");
}

void OpponentAI::onFrame() {
    if (GlobalGameManager::opponentsTurn && std::exchange(opponentCanShoot, false)) start(shoot());
}

Routine OpponentAI::shoot() {
    co_await seconds(kThinkingSeconds);
    Object& bestShooter = chooseShooter();
    const Vec2 from = bestShooter.position();
    const Vec2 directionToTarget =
        aimPoint(from, target->position(), PlayerBasketCenter->position()) - from;
    const Vec2 impulse = normalized(directionToTarget) * strength();
    bestShooter.get<Body>().addImpulse(impulse);
    logInfo("{} shot the ball with a power of {}", bestShooter.name, length(impulse));
    start(gameController->managePostShoot(Side::Blue));
}

// With no disc behind the ball any will do, even at the risk of an own goal.
Object& OpponentAI::chooseShooter() const {
    const Vec2 ball = target->position();
    Ref<Object> nearest;
    for (const Ref<Object>& disc : myTeam) {
        if (disc->position().x <= ball.x + kRunUp) continue;
        if (!nearest || distance(disc->position(), ball) <= distance(nearest->position(), ball))
            nearest = disc;
    }
    return nearest ? *nearest : *random().pick(myTeam);
}

float OpponentAI::strength() const {
    const float level = TeamsManager::getTeamSettings(Difficulty_modes_Soccer::ModesValue).x;
    const float power = shootPower * (1 + level / kDoublingStrength);
    return power >= kTooHard ? power * kSoftening : power;
}

} // namespace vantorel::soccer
