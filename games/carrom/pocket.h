#pragma once

#include "games/carrom/striker.h"

namespace vantorel::CarromGameAI {

struct PocketOptions {
    Ref<AudioSource> Pocketssource;
    Clips AudioSound;
    Ref<StrikerControl_CaromGame> WhiteStriker;
    Ref<StrikerControl_CaromGame> BlackStriker;
};

/// Judges what goes down. A coin of the shooter's own colour, or the queen, earns another shot; the
/// striker ends the turn at once.
class pocket_CaromGame : public With<PocketOptions> {
public:
    void onTriggerEnter(Collider& other) override;

private:
    void takeCoin(Object& coin, Side colour);
    void takeQueen(Object& queen);
    void takeStriker(StrikerControl_CaromGame& striker);
    /// Lets the piece be seen and heard to drop, and says what came of it.
    void showDrop(const Object& piece, std::string words, Colour colour);
};

} // namespace vantorel::CarromGameAI
