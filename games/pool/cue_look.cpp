#include "games/pool/cue_look.h"

#include "games/pool/match.h"

namespace vantorel::pool {
namespace {

constexpr Vec2 kStickSize{0.3f, 4.2f};
/// From the cue ball's centre to the tip: at rest, and how much more for each unit of power.
constexpr float kTipGap = 0.4f;
constexpr float kDrawBack = 0.25f;
/// In units a second, and in opacity a second.
constexpr float kStrokeSpeed = 30;
constexpr float kStickFadeRate = 4;
constexpr float kGuideWidth = 0.045f;

/// The stick's picture: it draws back with the power, darts forward at the shot, and is seen only
/// while a person aims.
class StickPicture : public Component {
public:
    explicit StickPicture(Pool_Snooker2D& cue) : cue_(cue) {}

    void onLateFrame() override {
        const bool inHand = cue_->follow && Pool_GameManager::Instance->activeTouch;
        const float pull = cue_->lineAppear ? cue_->finalHitValue : 0;
        const float gap = inHand ? kTipGap + kDrawBack * pull : 0;
        object().setLocalPosition(
            moveTowards(object().localPosition(), {0, -gap}, kStrokeSpeed * clock().delta()));
        object().opacity =
            moveTowards(object().opacity, inHand ? 1.0f : 0.0f, kStickFadeRate * clock().delta());
    }

private:
    Ref<Pool_Snooker2D> cue_;
};

/// The outline of the cue ball at the far end of the guide.
class GuideEnd : public Component {
public:
    explicit GuideEnd(Line& guide) : guide_(guide) {}

    void onLateFrame() override {
        object().opacity = guide_->points.empty() ? 0 : 1;
        if (!guide_->points.empty()) object().setPosition(guide_->points.front());
    }

private:
    Ref<Line> guide_;
};

} // namespace

void dressCue(Scene& scene, Pool_Snooker2D& cue) {
    Object& guide = scene.create({.name = "Guide", .order = kRingOrder});
    cue.line1 = guide.add<Line>({.width = kGuideWidth, .colour = kWhite.withAlpha(0.5f)});
    cue.line2 = guide.add<Line>({.width = kGuideWidth, .dash = 0.1f, .gap = 0.13f});
    Object& end = guide.child({.size = Vec2{2 * kBallRadius}, .opacity = 0});
    end.add<Shape>({.colour = kClothColour.lighter(0.3f),
                    .radius = kRound,
                    .outline = kGuideWidth,
                    .outlineColour = kWhite});
    end.add<GuideEnd>(*cue.line2);

    cue.stick = scene.create({.name = "Stick", .order = kCueOrder});
    Object& picture = cue.stick->child({.size = kStickSize, .pivot = {0.5f, 1}, .opacity = 0});
    picture.add<Sprite>({.picture = "pool/stick"});
    picture.add<StickPicture>(cue);

    Object& ring = cue.whiteBall->child(
        {.name = "Ring", .size = Vec2{0.64f}, .order = kRingOrder - kBallOrder});
    ring.add<Sprite>({.picture = "pool/ring"}).setEnabled(false);
    cue.selectionFx = ring.add<Pool_Fader>();
}

} // namespace vantorel::pool
