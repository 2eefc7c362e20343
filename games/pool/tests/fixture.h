#pragma once

#include <gtest/gtest.h>

#include "games/pool/cue.h"
#include "games/pool/game.h"
#include "games/pool/match.h"
#include "tools/rig/rig.h"

namespace vantorel::pool {

/// A match whose balls a test can lay out by hand.
class Pool : public testing::Test {
protected:
    void begin(Mode mode) {
        if (!rig.atHub()) rig.tapButton("Exit");
        rig.enter(kGame, mode);
        ASSERT_TRUE(rig.waitUntil([] { return match().activeGame; }));
    }
    static Pool_GameManager& match() { return *Pool_GameManager::Instance; }
    static Pool_Snooker2D& cue() { return *match().snooker; }
    static Body& white() { return cue().whiteBall->get<Body>(); }

    /// Leaves only the cue ball on the table.
    static void clearTable(Vec2 cueBall) {
        for (const Ref<Object>& ball : cue().balls) ball->setActive(ball == cue().whiteBall);
        white().placeAtRest(cueBall);
    }
    /// Brings a ball of that colour back.
    static Body& put(BallColor color, Vec2 at) {
        Object& ball = **std::ranges::find_if(cue().balls, [&](const Ref<Object>& candidate) {
            return !candidate->active() && candidate->get<Pool_Ball>().color == color;
        });
        ball.setActive(true);
        ball.get<Body>().placeAtRest(at);
        return ball.get<Body>();
    }

    /// Takes the cue and holds it at `pull` from the cue ball, while the view widens.
    void hold(Vec2 pull) {
        rig.touch(0, screenPoint(white().object()));
        for (int frame = 0; frame < 80; ++frame) {
            rig.step();
            rig.touch(0, camera().toScreen(white().position() + pull));
        }
    }
    void release() {
        rig.lift(0);
        rig.step();
    }
    /// `shot` is the direction, at the length of the power.
    void shoot(Vec2 shot) {
        hold(-shot);
        release();
    }
    /// At full power, also where the screen has no room for such a pull.
    void shootHardest(Vec2 way) {
        shoot(way);
        white().velocity = way * cue().maxDist * cue().forceMultiplier / white().mass;
    }
    void settle() {
        ASSERT_TRUE(rig.waitUntil([] { return cue().follow || !match().activeGame; }));
    }

    Rig rig{kGame};
};

} // namespace vantorel::pool
