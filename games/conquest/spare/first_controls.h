#pragma once

#include "engine/engine.h"

namespace vantorel::conquest {

class country;

/// The first way of turning touches into attacks, which `PlayerControl` replaced; a play scene
/// holds one of the two. It reads a drag more strictly and a release more loosely: a country joins
/// a drag only when the finger comes within half a unit of its anchor, a finger that passes a
/// country gathered by either side is not followed further in that frame, and any release over a
/// country sends red's gathered troops there, whichever side let go.
class Player1 : public Component {
public:
    void onFrame() override;

private:
    void began(const Touch& touch, Vec2 point);
    /// False when no further touch is to be handled in this frame.
    bool moved(const Touch& touch, Vec2 point);
    void ended(const Touch& touch, Vec2 point);
    /// Sends each of red's sources at `target`, last gathered first, but for `target` itself,
    /// which leaves the list.
    void sendRed(country& target);
    /// A new line from `source`'s anchor, with both ends there.
    static void drawLine(bool red, const country& source);
};

} // namespace vantorel::conquest
