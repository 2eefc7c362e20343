#pragma once

#include "games/carrom/board.h"

namespace vantorel::CarromGameAI {

/// Half the height of the view: the board just fills the screen's width.
inline constexpr float kViewSize = 4.2f;

/// What lies between a player and the board.
struct Seat {
    Label& score;
    /// Shows the coins that the side plays.
    Sprite& coin;
    /// Hidden until the side's turn, like the timer display that holds the next two.
    Slider& slider;
    Label& seconds;
    Sprite& timerBar;
    /// Shows a newcomer how to shoot.
    Object& hint;
};

Seat addSeat(Object& canvas, Side side);

/// The ring and arrow of a shot being aimed, hidden. At scale 0.1 it stands for a draw of one unit.
Object& addPowerIndicator(Scene& scene, Side side);

struct Seating {
    std::string whiteplayerIcon;
    std::string blackplayerIcon;
    /// The pictures at the ends where white and black would sit before the turn.
    Ref<Sprite> whiteplayer;
    Ref<Sprite> blackplayer;
    Ref<Object> cam;
};

/// Turns the view half round, so that the two players change ends.
class PlayerManager_CaromGame : public With<Seating> {
public:
    void onCreate() override {
        whiteplayer->picture = blackplayerIcon;
        blackplayer->picture = whiteplayerIcon;
        cam->setAngle(180);
    }
};

} // namespace vantorel::CarromGameAI
