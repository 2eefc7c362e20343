#pragma once

#include "shell/shell.h"

namespace vantorel::rockpaperscissors {

/// The tag of the holder's object, by which each round finds it.
inline const Tag kScoreTag{"Score"};
/// Rounds that every match plays before one can be decided.
inline constexpr int kRounds = 6;

struct ScoreTable {
    Ref<Label> Red_Score;
    Ref<Label> Blue_Score;
    /// Announce the winner. Both are children of the holder's object, as the labels are.
    Ref<Object> redPanel;
    Ref<Object> bluePanel;
};

/// Carries the points and the round from one round's scene to the next, and ends the match: after
/// six rounds the side with more points wins, and while they are level every round is sudden death.
class ScoreRound_RPC : public With<ScoreTable> {
public:
    std::int32_t P1_Currentscore = 0;
    std::int32_t P2_Currentscore = 0;
    /// The round being played, from 1.
    std::int32_t Current_Round = 1;
    Ref<AudioSource> audioSource;

    void AddP1Score(int points) { addScore(Side::Red, points); }
    void AddP2Score(int points) { addScore(Side::Blue, points); }
    void IncrementRounds() { ++Current_Round; }
    std::int32_t P1score() const { return P1_Currentscore; }
    std::int32_t P2score() const { return P2_Currentscore; }
    bool ended() const { return ended_; }

    /// The exit button: the hub, with an advertisement, and nothing of the match left behind.
    void Exit_Button();

    void onCreate() override;
    void onStart() override { audioSource = object().get<AudioSource>(); }
    void onFrame() override;

private:
    void addScore(Side side, int points);
    /// Stops the round and shows the winner's panel, once a match.
    void EndSequence();
    void LeaveForHub();

    bool ended_ = false;
    bool endQueued_ = false;
};

} // namespace vantorel::rockpaperscissors
