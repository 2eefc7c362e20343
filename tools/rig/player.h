#pragma once

#include "tools/rig/rig.h"

namespace vantorel {

/// Plays a game for every person in it. It may read the game's state to decide, but acts through
/// the rig's fingers alone: it never writes that state and never calls a handler.
class Player {
public:
    Player(Rig& rig, Mode mode, int seed)
        : rig(rig), mode(mode), seed(seed), dice(~std::uint64_t(seed)) {}
    virtual ~Player() = default;

    /// From the game's first scene into the match. Call `atLevel` on the last screen before play.
    virtual void enter(const Action& atLevel) { rig.chooseMode(mode, atLevel); }
    /// Called before every frame of the match. Read the state, then make one gesture at most: the
    /// scene may be gone when a gesture returns.
    virtual void act() = 0;

protected:
    Rig& rig;
    const Mode mode;
    const int seed;
    /// The player's own chances, so that it takes no draw from the game.
    Random dice;
};

/// How a game is played by script.
struct Script {
    std::string_view game;
    std::vector<Mode> modes{Mode::Two, Mode::Easy, Mode::Normal, Mode::Hard};
    /// A match that takes more seconds has stalled.
    double limit = 600;
    /// The rules allow a match that never ends, so at the limit the player leaves instead.
    bool endless = false;
    /// What the match waits for from a person, if it waits: then a person who does nothing never
    /// loses it, and there is no idle match to play.
    std::string_view waitsFor;
    /// How the computer's own rules let a person who does nothing draw or win now and then, if they
    /// do. Such a match must still end, but its result is no fault of the game's.
    std::string_view idleEscapes;
    /// The colour that the computer plays, as its win is announced.
    std::string_view computer = "blue";
    /// The names of the top objects that are meant to stay for the rest of the run.
    std::vector<std::string> survivors;
    std::function<std::unique_ptr<Player>(Rig&, Mode, int seed)> makePlayer;
};

/// Every script that is linked in, by game.
std::map<std::string_view, Script>& scripts();

/// Define one of these beside a game's player to make it known.
template <class P>
struct Enlisted {
    explicit Enlisted(Script script) {
        script.makePlayer = [](Rig& rig, Mode mode, int seed) {
            return std::make_unique<P>(rig, mode, seed);
        };
        scripts()[script.game] = script;
    }
};

} // namespace vantorel
