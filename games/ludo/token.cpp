/*
 * Drives a token through its states: callers request a change, and `onFrame` then moves the piece
 * a little each frame until it arrives. A move sets the destination and steps the cursor in
 * `waypoints` from point to point, with one hop for each. On arrival the token joins its square,
 * which may send opponents home, and only then comes to rest. Listeners to `onStateChanged` learn
 * from this when a turn's movement is over.
 */
#include "games/ludo/token.h"

#include "games/ludo/sounds.h"
#include "games/ludo/turns.h"

namespace vantorel::ludo {
namespace {

using enum TokenState;

// Only an idle token can be sent home, and a finished one has no way out. Staying in the same
// state is not listed, so it sends no signal.
constexpr std::array<std::pair<TokenState, TokenState>, 7> kTransitions{{{Locked, Unlocking},
                                                                         {Unlocking, Idle},
                                                                         {Idle, MovingForward},
                                                                         {Idle, ReturningHome},
                                                                         {MovingForward, Idle},
                                                                         {MovingForward, Finish},
                                                                         {ReturningHome, Locked}}};

/// Times `moveForwardSpeed`, the share of the way out of the yard that is covered in a second.
constexpr float kUnlockRate = 2;

} // namespace

void Token::onCreate() {
    indicatorGO = object().find("Indicator");
    turnManager = Ref<Object>(scene().findTagged(kGamePlay))->get<TurnManager>();
    setSelectionMode(false);
}

void Token::SetState(TokenState newState) {
    if (std::ranges::count(kTransitions, std::pair{state, newState}) == 0) return;
    // The new state is stored before the signal goes out, so a listener that asks `IsAnimating`
    // gets the new answer.
    onStateChanged.emit(std::exchange(state, newState), newState);
}

bool Token::IsAnimating() const {
    return state == Unlocking || state == MovingForward || state == ReturningHome;
}

void Token::setSelectionMode(bool selectable) {
    selectionMode = selectable;
    selectionBox->setEnabled(selectable);
    indicatorGO->get<Animator>().setTrigger(selectable ? "Landed" : "Idle");
    if (!selectable) return;
    // A token that has shrunk into a crowd is as easy to spot and to tap as any other.
    indicatorGO->setScale(1.0f / object().scale());
    // Has to follow the line above, whose scale it reads: a token at 1/3 gets a box three times as
    // large in its own units.
    selectionBox->reshape(Form::box(indicatorGO->size() * indicatorGO->scale()));
}

void Token::SelectToken() {
    if (selectionMode) onTokenSelected.emit(this);
}

bool Token::IsValidMove(int count) const {
    return waypoints->DestWaypointIndex() + count <= waypoints->lastIndex();
}

bool Token::MoveToken(int count) {
    if (!IsValidMove(count)) return false;
    waypoints->setDestWaypointIndex(waypoints->DestWaypointIndex() + count);
    // Must come before the cursor moves on, because `CurrentSquare` follows the cursor and would
    // name the wrong square afterwards.
    RemoveFromCurrentSquare();
    waypoints->GoToNextWaypoint();
    StartMoving();
    return true;
}

Square* Token::squareAt(int index) const {
    if (index < 0 || index > waypoints->lastIndex()) return nullptr;
    return waypoints->Waypoints[index]->find<Square>();
}

Square* Token::GetNextSquare(int offset) const {
    return squareAt(std::abs(CurrentWaypointIndex() + offset));
}

Square* Token::GetPreviousSquare(int offset) const {
    return squareAt(CurrentWaypointIndex() - offset);
}

void Token::AsignToCurrentSquare() {
    Square* square = CurrentSquare();
    if (!square) return;
    square->AddToken(*this);
    if (square->isSafe) return;
    // `opponentsOf` returns a list of its own, so the loop is not disturbed when ReturnToHome
    // takes tokens off this square.
    for (const Ref<Token>& opponent : square->opponentsOf(type)) opponent->ReturnToHome();
}

void Token::RemoveFromCurrentSquare() {
    if (Square* square = CurrentSquare()) square->RemoveToken(*this);
}

void Token::ReturnToHome() {
    SetState(ReturningHome);
    RemoveFromCurrentSquare();
    logInfo("ReturnToHome called");
    turnManager->NextTurn();
    waypoints->GoToPreviousWaypoint();
    waypoints->setDestWaypointIndex(0);
}

void Token::StopMoving() {
    if (!waypoints->IsFinishPoint()) return SetState(Idle);
    SetState(Finish);
    logInfo("finished");
}

void Token::onFrame() {
    switch (state) {
    case Unlocking: return glideToStart();
    case MovingForward: return hopForward();
    case ReturningHome: return walkHome();
    default: return;
    }
}

void Token::glideToStart() {
    const Vec2 start = waypoints->StartingWaypoint().position();
    // A share of the distance that is left, so the glide slows down as it nears the start and ends
    // by the tolerance. At speed 2, a frame of a quarter second or more covers it all; the clamp
    // prevents overshooting.
    const float share = clamp01(clock().delta() * kUnlockRate * moveForwardSpeed);
    object().setPosition(lerp(object().position(), start, share));
    if (distance(object().position(), start) >= DISTANCE_TOLERANT) return;
    AsignToCurrentSquare();
    StopMoving();
}

void Token::hopForward() {
    const float left = advance(moveForwardSpeed);
    const float hop = waypoints->DistFromPrevWaypoint;
    // Size peaks halfway: for a hop of 1 with 0.5 left, 1 + 0.3 * 0.5 / 0.5 = 1.3. At both ends it
    // is 1.
    object().setScale(1 + moveScaleFactor * std::min(hop - left, left) / (hop / 2));
    if (left >= DISTANCE_TOLERANT) return;

    LeaveTrail();
    if (SoundManager::instance) SoundManager::instance->PlaySFX(*jumpAudioClip);
    if (!waypoints->IsArrive()) return waypoints->GoToNextWaypoint();
    // Captured tokens must be on their way home before this one rests. Otherwise nothing would
    // seem to be moving, and the token manager would announce the end of the movement too early.
    AsignToCurrentSquare();
    StopMoving();
}

void Token::walkHome() {
    if (advance(returnSpeed) >= DISTANCE_TOLERANT) return;
    if (!waypoints->IsInsideHomeBase()) return waypoints->GoToPreviousWaypoint();
    // The cursor is reset first, because Lock sends the signal that may end the movement, and
    // listeners should find the token ready to start again.
    waypoints->reset();
    Lock();
}

float Token::advance(float speed) const {
    const Vec2 target = waypoints->CurrentWaypoint->position();
    object().setPosition(moveTowards(object().position(), target, speed * clock().delta()));
    return distance(object().position(), target);
}

} // namespace vantorel::ludo
