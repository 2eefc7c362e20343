/*
 * Makes the coins and strikers. Both go through one helper, so they share drag, bounce and
 * collision settings and differ in radius and mass. A coin is spawned from a template, and once it
 * has gone down it is reported for the score, switched off and then destroyed. A striker is handed
 * over inactive, so that its control can be added before its first turn.
 */
#include "games/carrom/pieces.h"

#include "games/carrom/match.h"

namespace vantorel::CarromGameAI {
namespace {

constexpr double kRemovalDelay = 0.1;
/// Brings the hardest shot to rest before the striker is taken back.
constexpr float kDrag = 2.2f;
constexpr float kBounce = 0.94f;
/// A striker's is 1.
constexpr float kCoinMass = 0.5f;
/// A piece's picture, with room for its shadow, in radii.
constexpr float kPictureSize = 2.4f;
/// A striker is smaller than a fingertip.
constexpr float kGripRadius = 0.3f;

void makeSlide(Object& piece, float radius, float mass) {
    piece.setSize(Vec2{kPictureSize * radius});
    // Without rotation a knocked coin keeps its picture upright, and a striker keeps the angle at
    // which it was aimed. Continuous movement stops a fast piece from passing through another
    // between two steps.
    piece.add<Body>({.mass = mass, .drag = kDrag, .fixedRotation = true, .continuous = true});
    piece.add<Collider>({.form = Form::circle(radius), .bounce = kBounce});
}

} // namespace

std::vector<Object*> coinsOnBoard(const Object& parent) {
    std::vector<Object*> coins = parent.children();
    // A sunk coin remains a child until its removal delay is over, so it has to be left out here.
    std::erase_if(coins, [](const Object* coin) { return !coin->active(); });
    return coins;
}

void Token_Manager_CaromGame::SetEvent(Tag token) {
    Game_Manager_CaromGamenormal::instance->setScore.emit(token);
    // Off at once, but destroyed later: the pocket still reads the coin's tag after this call.
    object().setActive(false);
    destroy(object(), kRemovalDelay);
}

std::string coinPicture(Tag tag) { return fmt::format("carrom/coin_{}", tag); }

std::string strikerPicture(Side side) { return painted("carrom/striker", colourOf(side)); }

Template coinTemplate(Tag tag) {
    return [tag](Object& coin) {
        coin.name = "Coin";
        coin.tag = tag;
        coin.setAngle(uprightFor(kWhiteSide));
        coin.add<Sprite>({.picture = coinPicture(tag)});
        makeSlide(coin, kCoinRadius, kCoinMass);
        coin.add<Token_Manager_CaromGame>();
    };
}

Object& addStrikerPiece(Scene& scene, Side side) {
    Object& striker = scene.create({.name = kStrikerName,
                                    .tag = kStrikerTag,
                                    .at = {0, lineOf(side)},
                                    .angle = uprightFor(side),
                                    .scale = Vec2{kStrikerScale},
                                    .order = 2,
                                    .active = false});
    striker.add<Sprite>({.picture = strikerPicture(side)});
    makeSlide(striker, kStrikerOwnRadius, 1);
    // The child inherits the striker's scale, so dividing by it leaves a grip of 0.3 in the world.
    striker.child({.name = kStrikerName, .layer = kPointerLayer})
        .add<Collider>({.form = Form::circle(kGripRadius / kStrikerScale),
                        .trigger = true,
                        .touchPriority = 1});
    return striker;
}

} // namespace vantorel::CarromGameAI
