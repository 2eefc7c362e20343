#pragma once

#include "games/common/fixed_joystick.h"
#include "shell/shell.h"

// A car is driven by the direction of its stick. Its front is its head and the rest its body: a
// head that drives into the other car's body scores.
namespace vantorel::carbump {

inline const Tag kRedCarTag{"RedCar"};
inline const Tag kBlueCarTag{"BlueCar"};
inline const Tag kHeadTag{"Head"};
inline constexpr const char* kRedHeadName = "RedHead";
inline constexpr const char* kBoundaryName = "Boundry";

struct DriverOptions {
    /// Units a second at full stick.
    float speed = 0;
    Ref<FixedJoystick> variableJoystick;
    /// The engine driving, and idling.
    Ref<AudioSource> movecarsound;
    Ref<AudioSource> startcarsound;
};

/// Moves its car along the stick and points the car that way. A released stick stops the car and
/// turns it to face up.
class JoystickPlayerExample : public With<DriverOptions, StickDriven> {
public:
    float setSpeed = 0;
    /// The last direction of the stick, which a throw-back reverses.
    Vec2 move{};
    /// No direction has been given yet: blue still faces down, as it was placed.
    bool StartingPoint = true;
    bool CarMoved = false;
    /// Thrown back: the car reverses along `move` whatever the stick says.
    bool Bumping = false;

    void PlayerRotation(float hAxis, float vAxis);
    /// Drives `move` times `speed` for one physics step.
    void Playermovement(Vec2 move);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    /// Writes the car's velocity to the log, for following a drive step by step.
    void onPhysicsStep() override;
    void onDisable() override;

private:
    Ref<Body> rb;
};

class Body_CarBump;
class Head_CarBump;

struct CarOptions {
    /// Put at the car's place and angle in every frame.
    Ref<Object> obj;
    /// Where a new stick goes.
    Ref<Object> ParentCanvas;
    Ref<JoystickPlayerExample> playerExample;
    Vec2 startPos{};
    float rotaion = 0;
};

class Car_CarBump : public With<CarOptions> {
public:
    /// The body that this car's head drove into.
    Ref<Body_CarBump> body;
    Ref<Head_CarBump> head;

    /// Puts the car back on its mark with a new stick, 2 s on, for another round in the same scene.
    Routine CarPostionReset();

    void onLateFrame() override;
};

/// Marks the trigger round a car's body.
class Body_CarBump : public Component {
public:
    explicit Body_CarBump(Car_CarBump& car) : car(car) {}

    Ref<Car_CarBump> car;
};

struct HitmarkOptions {
    Template hitMark;
    /// What new marks are made under.
    Ref<Object> side;
};

/// Marks the place where a head drives in.
class SpawnHitmark_CarBump : public With<HitmarkOptions> {
public:
    void spawn() const;

    void onTriggerEnter(Collider& other) override;
};

/// Takes a spark away once it has flashed.
class SparkPositionSet : public Component {
public:
    void onStart() override;
};

struct HeadOptions {
    Ref<Car_CarBump> car;
    /// Seconds of throw-back.
    float bumpPower = 0;
    /// The point at the car's front that the head keeps to. Its parent is the car.
    Ref<Object> followTransform;
    Ref<SpawnHitmark_CarBump> partical;
    Ref<JoystickPlayerExample> joystickSetterExample;
    /// The score of the car's colour.
    Ref<Label> score;
    Ref<AudioSource> audiosource;
    const Sound* carbumpinginboundry = nullptr;
    const Sound* carbumpinginHead = nullptr;
};

/// The front of a car: where it scores, and what throws it back off the walls and the other head.
class Head_CarBump : public With<HeadOptions> {
public:
    void PlaySFX(const Sound& clip);
    Routine RemoveBumping(Ref<JoystickPlayerExample> player, float time);
    /// Freezes both cars and hides both sticks.
    static void DisableJoystick();
    /// Stops the car for a second.
    Routine Setspeed();

    void onStart() override;
    void onFrame() override;
    void onContactEnter(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;

private:
    bool isRed() const { return followTransform->parent()->tag == kRedCarTag; }
    Routine GiveSpark();
};

} // namespace vantorel::carbump
