#pragma once

#include "shell/shell.h"

namespace vantorel::conquest {

class Bot;
class GameManager;

/// Troops a wave sends at once, and the number of units in the largest group.
inline constexpr int kGroupSize = 5;
/// A neutral country grows to this many troops and no further.
inline constexpr float kNeutralHold = 10;

struct CountryValues {
    bool blue = false;
    bool red = false;
    /// The marker of its owner.
    Ref<Sprite> countryball;
    /// Troops.
    float army = 10;
    /// An owned country grows no further than this.
    int maxArmyHold = 50;
    /// Seconds for each troop of growth.
    float armyaddtime = 1;
    /// The growth timer, in seconds.
    float currentTime = 0;
    /// The map's computer attacker, which this enables in a match against the computer.
    Ref<Bot> bot;
    /// Groups of five units of each side.
    Template redcountryBall;
    Template BlueCountryBall;
    /// Entry n - 1 holds a group of n units.
    std::vector<Template> redalltypeofarmy;
    std::vector<Template> bluealltypeofarmy;
};

/// A territory of a map: it belongs to red, to blue or to nobody, and its troops grow with time.
/// Child 1 is its anchor, where lines start and units land, and child 2 the launch point, which
/// turns to the target before each wave.
class country : public With<CountryValues> {
public:
    /// The troops shown below it.
    Ref<Label> text;

    bool owned(bool byRed) const { return byRed ? red : blue; }
    Object& anchor() const { return object().childAt(1); }
    Object& launchPoint() const { return object().childAt(2); }

    void UpdateArmyText();
    /// Shows the owner's marker and colour; a neutral country keeps the look it was drawn with.
    void UpdateCountryOwnership();
    /// Deepens the owner's colour as its troops mount up to fifty.
    void SetCountryColor(const Gradient& gradient);

    /// One step of a wave of red's, or of blue's. A wave sends its source's troops to the target
    /// in groups of five, 0.15 s apart, and then the rest; it runs on `starter` and then on the
    /// source country.
    static void Attackingspawn(Component& starter, Ref<country> source, Ref<country> target,
                               float spawnTime);
    static void Blueattackingspawn(Component& starter, Ref<country> source, Ref<country> target,
                                   float spawnTime);
    /// Troops over five: how long a wave from here will last, in steps.
    float spawnTimeOf() const { return army / static_cast<float>(kGroupSize); }

    /// Turns the launch point to the target, takes the troops and sends a group.
    void PrepareAttack(country& target, const Template& group, int amount, bool isRed);
    /// Sends a copy of `group` from the launch point towards the target's anchor.
    void Spawnarmany(const Template& group, country& target, int amount, bool isRed);
    /// The last group of a wave: what is left over of `spawnTime`, and no more than the troops at
    /// home.
    void SpawnAdditionalArmies(country& target, float spawnTime, bool isRed);
    static bool IsAttackValid(const country& /*target*/, bool /*isRed*/) { return true; }
    /// Takes `amount` from the target; at nothing, the target falls to this side with one troop and
    /// this country's waves stop.
    void UpdateTargetOwnership(country& target, int amount, bool isRed);

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    static Routine wave(Ref<country> source, Ref<country> target, float spawnTime, bool isRed);
    void turnLaunchPoint(const country& target);
    /// Shows a change of owner with a pop of its marker and a burst of stars in the taker's colour.
    void celebrate();

    /// The owner whose look it has.
    int shownOwner_ = -1;
};

struct ArmyValues {
    /// The anchor of the country that it flies to.
    Ref<Object> Target;
    bool red = false;
    /// It has arrived.
    bool destroyCalled = false;
};

/// One unit of a wave. It flies straight along its own right axis until it reaches its target's
/// anchor, and counts there half a second later.
class Army : public With<ArmyValues> {
public:
    static constexpr float kSpeed = 1;
    static constexpr float kReach = 0.5f;

    void MoveTowardsTarget();
    void ProcessArmyArrival();
    static void HandleOwnershipChange(GameManager& match, country& target, bool toRed);
    static void HandleAttackList(std::vector<Ref<country>>& sources,
                                 std::vector<Ref<Object>>& lines, const country& target);

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;

private:
    Routine HandleArrivalAndDestroy();
    /// Struck by a unit of the other side, and going.
    bool struck_ = false;
};

} // namespace vantorel::conquest
