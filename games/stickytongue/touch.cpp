/*
 * Finds the object under each finger, tells it what that finger does, and keeps for the match what
 * comes of touches on the shooter's area. A frame with touches first serves those fingers, then
 * sends an exit to objects that were touched before and no longer are. The area's flags live in
 * the match manager, where the tongue's controller reads them.
 */
#include "games/stickytongue/touch.h"

#include "games/stickytongue/match.h"

namespace vantorel::stickytongue {
namespace {

using Message = void (TouchReceiver::*)(Vec2);

void send(Object& object, Message message, Vec2 point) {
    object.tell([&](Component& component) {
        if (auto* receiver = dynamic_cast<TouchReceiver*>(&component)) (receiver->*message)(point);
    });
}

Message messageFor(Phase phase) {
    switch (phase) {
    case Phase::Began: return &TouchReceiver::OnTouchDown;
    case Phase::Ended: return &TouchReceiver::OnTouchUp;
    case Phase::Cancelled: return &TouchReceiver::OnTouchExit;
    case Phase::Moved:
    case Phase::Held: break;
    }
    return &TouchReceiver::OnTouchStay;
}

} // namespace

void Tongue_RaycastTouch::onFrame() {
    const std::vector<Touch>& touches = input().touches();
    if (touches.empty()) return;
    // The lists shift only in frames that have touches, so exits owed from before an empty screen
    // go out with the next touch.
    touchesOld = std::exchange(touchList, {});
    for (const Touch& touch : touches) {
        const Vec2 point = touch.world();
        touchPositionFinal = {point, 0};
        Collider* found = colliderAt(point, {.layers = touchInputMask});
        if (!found) continue;
        hit = point;
        Ref<Object> object = found->object();
        touchList.push_back(object);
        send(*object, messageFor(touch.phase), point);
    }
    for (const Ref<Object>& old : touchesOld) {
        if (old && std::ranges::find(touchList, old) == touchList.end())
            send(*old, &TouchReceiver::OnTouchExit, hit);
    }
}

void Tongue_GetTouchPos::OnTouchDown(Vec2 point) {
    Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    if (!match.activeTouch) return;
    match.touchDetect = true;
    touchDownPoint = {point, 0};
}

void Tongue_GetTouchPos::OnTouchUp(Vec2 /*point*/) {
    Tongue_Gamemanager& match = *Tongue_Gamemanager::Instance;
    // This does not ask whether shooting is open: a catch closes it while the finger may still be
    // down, and the lift must count all the same.
    match.touchDetect = false;
    match.touchWork = true;
}

} // namespace vantorel::stickytongue
