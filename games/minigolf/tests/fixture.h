#pragma once

#include <gtest/gtest.h>

#include "games/minigolf/game.h"
#include "games/minigolf/match.h"
#include "tools/rig/rig.h"

namespace vantorel::Minigolf {

/// A match on the real scene. On its first map a straight shot holes out.
class MiniGolf : public testing::Test {
protected:
    void begin(Mode mode) {
        if (!rig.atHub()) rig.tapButton("Exit");
        rig.enter(kGame, mode);
        awaitTouch();
    }
    void awaitTouch() {
        ASSERT_TRUE(rig.waitUntil([] { return match().activeTouch; }, 20));
        rig.wait(0.3);
    }
    static GolfSnooker& shots() { return *match().golfSnooker; }
    static Body& ball() { return match().whiteBall->get<Body>(); }
    static Object& map() { return *match().golfMaps.at(match().currentMapIndex).map; }
    static std::pair<int, int> score() { return {match().redScore, match().blueScore}; }

    static void layOut(int mapIndex, bool windy) {
        match().currentMapIndex = mapIndex;
        match().SetMap();
        match().windEffector->setActive(windy);
    }

    /// Takes hold of the ball, and pulls it back against `shot`.
    void pull(Vec2 shot, int finger = 0) {
        rig.touch(finger, screenPoint(ball().object()));
        rig.step();
        rig.touch(finger, camera().toScreen(ball().position() - shot));
        rig.step();
    }
    void shoot(Vec2 shot) {
        pull(shot);
        rig.lift(0);
        rig.step();
    }
    void awaitStop() {
        ASSERT_TRUE(rig.waitUntil([] { return shots().follow; }));
    }
    /// Plays the turn from beside the hole, into it or just short of it.
    void playTurn(bool holed) {
        awaitTouch();
        ball().placeAtRest(match().holeObject->position() + Vec2{1, 0});
        shoot({holed ? -1 : 0.3f, 0});
        awaitStop();
    }

    Rig rig{kGame};
};

} // namespace vantorel::Minigolf
