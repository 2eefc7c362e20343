#pragma once

#include "games/dotsandboxes/computer.h"

namespace vantorel::dotsandboxes {

/// Who plays blue. A level's value multiplies every number of tries that the computer gets.
enum BotMode { Easy = 1, medium = 4, Hard = 8, None = 9 };

struct Table {
    bool PlayerRedTurn = true;
    Ref<DotandSqure_Bot> bot;
    /// Its background shows the side to move.
    Ref<Camera> bG;
    kit::TurnBanners turns;
    /// Each is on a badge, which is part of a tally.
    Ref<Label> RedScore;
    Ref<Label> BlueScore;
    Ref<Object> RedWin;
    Ref<Object> BlueWin;
    Ref<AudioSource> audioSource;
    const Sound* Winsclip = nullptr;
    /// The latest line is in its side's colour, and all earlier ones are black.
    Colour Redcolor;
    Colour bluecolr;
    Colour blackColor;
};

/// Keeps the turn and the score. When every box is taken, the side with more of them wins.
class DotandSqure_GameManager : public With<Table> {
public:
    static inline Ref<DotandSqure_GameManager> instace;

    BotMode mode = None;
    int RedsqureScore = 0;
    int BluescqueScore = 0;
    Ref<BoardLine> privousline;
    /// Runs while a chain's next line is waiting to draw itself.
    Task automaticLine;

    Side mover() const { return PlayerRedTurn ? Side::Red : Side::Blue; }
    bool boardIsFull() const { return RedsqureScore + BluescqueScore >= kBoxes; }
    /// Whether a person may draw a line now.
    bool takesTaps() const;

    /// Turns the latest line black, like all earlier ones.
    void fadeLatest() const;
    /// Makes `line` the latest, in the mover's colour. Fade the one before first.
    void markAsLatest(BoardLine& line);
    /// Scores boxes for the side to move, and ends the match with the last.
    void award(int boxes);
    void passTurn();
    /// Starts the computer's move, if one is due.
    void promptComputer();

    static void Exit_Button();

    void onCreate() override { instace = this; }
    void onStart() override;

private:
    Routine GameStat();
    void GameOver();
    Routine LoadLevelAfterDelay(double time);
    bool computerIsToMove() const { return !PlayerRedTurn && mode != None; }
    Label& scoreLabel(Side side) const { return *(side == Side::Red ? RedScore : BlueScore); }
    Object& scoreBadge(Side side) const { return *scoreLabel(side).object().parent(); }
};

inline DotandSqure_GameManager& match() { return *DotandSqure_GameManager::instace; }

} // namespace vantorel::dotsandboxes
