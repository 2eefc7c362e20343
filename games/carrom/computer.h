#pragma once

#include "games/carrom/pieces.h"

namespace vantorel::CarromGameAI {

enum class Carom_botMode { Easy, Normal, Hard };

/// The names of the pockets at x < 0 begin with this.
inline constexpr const char* kLeftPocket = "left";

struct ComputersView {
    Ref<Object> balckParent;
    /// The queen; empty while she is down.
    Ref<Object> RedPiece;
    std::vector<Ref<Object>> Pockets;
};

/// Chooses what the computer shoots at, and from where. It plays black.
class Carom_Bot : public With<ComputersView> {
public:
    Carom_botMode Mode = Carom_botMode::Easy;
    Ref<Object> selctedBlackPiece;
    Ref<Object> selcetedPocket;

    /// Chooses the target and its pocket.
    void Bot_pieceDistncehek();
    /// An x for the striker. At hard it lies on the chosen pocket's half of the line.
    float choosePlace(float min, float max) const;

private:
    void chooseNearestPair(const std::vector<Object*>& coins);
};

} // namespace vantorel::CarromGameAI
