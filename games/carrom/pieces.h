#pragma once

#include "games/carrom/board.h"

namespace vantorel::CarromGameAI {

inline const Tag kQueenTag{"red"};
inline const Tag kStrikerTag{"striker"};
/// The name of a striker, and of the larger circle by which a finger takes hold of it.
inline constexpr const char* kStrikerName = "Striker";

inline Tag coinTagOf(Side side) {
    static const Tag white{"white"}, black{"black"};
    return side == kWhiteSide ? white : black;
}

/// The queen is a coin too.
inline bool isCoin(const Object& object) {
    return object.tag == coinTagOf(kWhiteSide) || object.tag == coinTagOf(kBlackSide) ||
           object.tag == kQueenTag;
}

/// The children of a colour's parent that have not gone down.
std::vector<Object*> coinsOnBoard(const Object& parent);

/// On every coin.
class Token_Manager_CaromGame : public Component {
public:
    /// The coin has gone down: it scores for the colour `token`, and takes no further part.
    void SetEvent(Tag token);
};

std::string coinPicture(Tag tag);
std::string strikerPicture(Side side);

Template coinTemplate(Tag tag);
/// An inactive striker on that side's line, without its control.
Object& addStrikerPiece(Scene& scene, Side side);

} // namespace vantorel::CarromGameAI
