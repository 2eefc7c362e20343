/*
 * Replaces the message on show with a new one. Older boxes shrink away, while the new one starts
 * at no size, grows, waits and shrinks again before it is destroyed.
 */
#include "games/yatzy/pop_up.h"

#include "games/yatzy/turns.h"

namespace vantorel::Yazzy {
namespace {

constexpr Vec2 kBeside{1.3f * kUnit, 0};
constexpr double kScaleSeconds = 0.2;
constexpr double kStays = 0.5;
constexpr double kLingers = 1.2;

} // namespace

void PopUp::OnClickPopUp() {
    for (Object* older : scene().findAllTagged(kMessageTag)) {
        // Ends the older box's own chain of scalings, which would otherwise compete with this one.
        cancelTweens(*older);
        scaleTo(*older, 0, kScaleSeconds).then([older] { destroy(*older); });
    }

    const float angle = facing(DiceRollBtn::instance->sideToMove());
    Object& box = parentToInstantitae->spawn(objToInstantiate,
                                             {.tag = kMessageTag, .angle = angle, .scale = {}});
    box.setPosition(object().position() + rotated(kBeside, angle));
    box.findBelow<Label>().at(0)->text = msgToShow;
    scaleTo(box, 1, kScaleSeconds).then([&box] {
        scaleTo(box, 0, kScaleSeconds).delay(kStays).then([&box] { destroy(box, kLingers); });
    });
}

} // namespace vantorel::Yazzy
