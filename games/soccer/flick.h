#pragma once

#include "games/soccer/formations.h"
#include "games/soccer/match.h"

namespace vantorel::soccer {

// The tags of the objects that all people's discs aim with.
inline const Tag kPointerTag{"mouseHelperBegin"};
inline const Tag kMirrorPointTag{"mouseHelperEnd"};
inline const Tag kArrowShaftTag{"helperArrow"};
inline const Tag kShootCircleTag{"shootCircle"};
inline const Tag kAimPivotTag{"aimPivot"};
inline const Tag kAimArrowTag{"aimArrow"};
inline const Tag kArrowHeadTag{"aimArrowBody"};

/// Stands for the pointer on the plane of play.
class mouseFollow : public Component {
public:
    static constexpr float zOffset = FormationManager::fixedZ;

    void moveUnder(Vec2 screenPoint) const {
        object().setPosition(Vec3{camera().toWorld(screenPoint), zOffset});
    }

    void onFrame() override { moveUnder(input().primary().position); }
};

/// A person's disc. Pull back from it and let go, as with a slingshot.
class playerController : public With<UnitOptions> {
public:
    /// The side on turn has not had its flick yet.
    static inline bool canShoot = true;

    void onCreate() override;
    void onFrame() override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    Side side() const { return object().tag == kRedTag ? Side::Red : Side::Blue; }
    bool mayShoot() const { return canShoot && GlobalGameManager::onTurn(side()); }
    float safeDistance() const { return std::min(currentDistance, GlobalGameManager::maxDistance); }
    void manageArrowTransform() const;
    void showAim(bool shown) const;
    void dropAim();
    void shoot();

    Ref<mouseFollow> helperBegin;
    /// The pointer's mirror image beyond the disc.
    Ref<Object> helperEnd;
    Ref<Object> arrowPlane;
    Ref<Object> shootCircle;
    Ref<Object> aimPivot;
    Ref<Object> aimArrow;
    Ref<Object> aimArrowBody;
    Ref<GlobalGameManager> gameController;
    /// The length and the direction of the pull. The shot goes the other way.
    float currentDistance = 0;
    Vec2 shootDirectionVector{};
};

} // namespace vantorel::soccer
