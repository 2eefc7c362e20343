#pragma once

#include "games/frog/match.h"

namespace vantorel::frog {

enum class Player { Red, Blue };

inline const Tag kFlyTag{"fly"};
inline const Tag kSharpTag{"sharp"};

struct TongueParts {
    Player currentPlayer = Player::Red;
    /// The open mouth, shown while the tongue is out.
    Ref<Object> frog;
    const Sound* clip_Slurp = nullptr;
    const Sound* cRight = nullptr;
    const Sound* cWrong = nullptr;
    Ref<AudioSource> as_Slurp;
    Ref<AudioSource> as_Correct;
    Ref<AudioSource> as_Wrong;
    /// One is picked for each shot.
    std::vector<std::string> tongueSprites;
    /// One is picked for each hazard hit, and each fly eaten.
    std::vector<Template> hitEffects;
    std::vector<Template> deadFly;
    /// This side's life icons, one for each life.
    std::array<Ref<Object>, kLives> HelathImage;
};

/// A frog's tongue, which lies on its object: a trigger that grows with the object's scale along
/// y, from the mouth outwards. It eats the flies and pricks itself on the hazards that it meets.
class Frog_Tongue : public With<TongueParts> {
public:
    Vec3 flyPosition{};
    Vec3 collisonPosition{};
    /// The tongue is ready to shoot: red's uses the first, blue's the second.
    bool redTongue = true;
    bool bluetongue = true;

    /// Each shoots only if that tongue is ready.
    void StartRedFrogTongue();
    void StartBlueFrogTongue();
    bool ready() const { return currentPlayer == Player::Red ? redTongue : bluetongue; }
    Side side() const { return currentPlayer == Player::Red ? Side::Red : Side::Blue; }

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;

private:
    Routine RedFrogTongue();
    Routine FrogTongue();
    /// Out to full length, a moment there, back and a moment's rest: the two sides' shots differ
    /// only in their flag.
    Routine shoot(bool Frog_Tongue::*readiness);
    Routine stretch(Vec2 end, float blendSeconds, float lastsSeconds);
    Routine FadeAndDestroy(Ref<Object> obj);
    void eat(Object& fly);
    void prick(Collider& sharp);
    /// Made at `at`, turned to face the frog that made it, and faded out.
    void leave(const std::vector<Template>& templates, Vec2 at);

    Ref<Sprite> sprite;
};

enum class Box { Red, Blue };

/// The part of the screen on which a side's taps shoot its tongue.
class Frog_GetTouchPos : public Component {
public:
    Frog_GetTouchPos(Frog_Tongue& tongue, Box touchObj) : tongue(tongue), touchObj(touchObj) {}

    void onPress(const Touch& touch) override;

private:
    Ref<Frog_Tongue> tongue;
    Box touchObj;
};

/// The computer's eye, a little upstream of blue's tongue: what comes into it is about to pass in
/// front of the frog.
class Frog_BotZone : public Component {
public:
    explicit Frog_BotZone(Frog_Tongue& tongue) : tongue(tongue) {}

    void onTriggerEnter(Collider& other) override;

private:
    Routine BotCall();

    Ref<Frog_Tongue> tongue;
};

} // namespace vantorel::frog
