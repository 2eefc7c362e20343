#pragma once

#include "games/ludo/path.h"
#include "games/ludo/square.h"

namespace vantorel::ludo {

/// The object that carries the managers of a match has this for its name and its tag.
inline constexpr const char* kGamePlay = "GamePlay";

class TurnManager;

enum class TokenState { Locked, Unlocking, Idle, MovingForward, ReturningHome, Finish };

struct TokenOptions {
    TokenType type = TokenType::Blue;
    const Sound* jumpAudioClip = nullptr;
    /// Builds the mark that is left on each square of a move.
    Template trail;
    /// In units a second.
    float moveForwardSpeed = 2;
    /// How much it swells at the top of a hop.
    float moveScaleFactor = 0.3f;
    float returnSpeed = 8;
    /// Takes the tap that chooses it.
    Ref<Collider> selectionBox;
};

/// A playing piece: it comes out of its yard, hops along its path, and captures where it lands.
class Token : public With<TokenOptions> {
public:
    /// Nearer to a point than this, it has arrived.
    static constexpr float DISTANCE_TOLERANT = 0.01f;

    /// From the last state to the new one.
    Signal<TokenState, TokenState> onStateChanged;
    Signal<Token*> onTokenSelected;
    TokenPlayer Player = TokenPlayer::Human;
    std::optional<TokenWaypoints> waypoints;

    void SetupWaypoints(const Path& path, Object& homeBase) { waypoints.emplace(path, homeBase); }

    TokenState State() const { return state; }
    /// A change that makes no sense from the present state is ignored.
    void SetState(TokenState newState);
    void Unlock() { SetState(TokenState::Unlocking); }
    void Lock() { SetState(TokenState::Locked); }
    void StartMoving() { SetState(TokenState::MovingForward); }
    bool IsAnimating() const;

    /// Whether a tap can choose it.
    bool SelectionMode() const { return selectionMode; }
    void setSelectionMode(bool selectable);
    void SelectToken();

    /// The finishing point takes the exact count.
    bool IsValidMove(int count) const;
    bool MoveToken(int count);

    // Squares of its own path; null beyond either end.

    int CurrentWaypointIndex() const { return waypoints->CurrentWaypointIndex; }
    Square* CurrentSquare() const { return waypoints->CurrentWaypoint->find<Square>(); }
    Square* GetNextSquare(int offset) const;
    Square* GetPreviousSquare(int offset) const;
    Square* GetPreviousSquareFrom(int fromIdx) const { return squareAt(fromIdx - 1); }

    /// Joins its square and, unless that is safe, sends every other colour there home.
    void AsignToCurrentSquare();
    void RemoveFromCurrentSquare();
    void ReturnToHome();
    void StopMoving();
    void LeaveTrail() const { scene().spawn(trail, {.at = object().position()}); }

    void onCreate() override;
    void onFrame() override;
    void onPress(const Touch& /*touch*/) override { SelectToken(); }

private:
    Square* squareAt(int index) const;
    void glideToStart();
    void hopForward();
    void walkHome();
    /// Moves towards the current waypoint for one frame, and returns the distance that is left.
    float advance(float speed) const;

    Ref<Object> indicatorGO;
    Ref<TurnManager> turnManager;
    bool selectionMode = false;
    TokenState state = TokenState::Locked;
};

/// A mark that a token has left on a square.
class TokenTrail : public Component {
public:
    void AnimationDone() { destroy(object()); }
};

} // namespace vantorel::ludo
