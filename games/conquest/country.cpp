/*
 * Grows the troops of each country, sends them out in waves and settles what happens where they
 * land. A wave takes troops from its source step by step and spawns groups whose units hold the
 * target's anchor; each unit flies until it is close to that anchor, then adds a troop to a
 * country of its own side or takes one from another, which may change hands. Both classes share
 * GameManager: its lists of sources and lines, its counts and its attack flags. The frame methods
 * and the wave check that it exists, and the methods they call rely on that.
 */
#include "games/conquest/country.h"

#include "games/conquest/computer.h"
#include "games/conquest/match.h"
#include "games/conquest/menus.h"

namespace vantorel::conquest {
namespace {

/// Between the groups of a wave.
constexpr double kWaveGap = 0.15;
/// A unit glides onto its target's anchor for this long, and counts at the end of it.
constexpr double kLandingSeconds = 0.5;
constexpr double kGoneSeconds = 0.01;
/// The colour of a country follows its troops up to this many.
constexpr float kFullColour = 50;
constexpr Vec2 kCapturePunch{0.35f};
constexpr int kClashOrder = 8;
constexpr double kCapturePunchSeconds = 0.45;

bool started() {
    const Ref<Timer_Counter>& counter = Timer_Counter::instance;
    return counter && counter->GameStart;
}

std::string troopsText(float troops) { return fmt::format("{}", std::max(0.0f, troops)); }

} // namespace

void country::onCreate() {
    for (Object* child : object().children()) {
        if (Label* label = child->find<Label>()) text = *label;
    }
    UpdateArmyText();
}

void country::onStart() {
    if (const Ref<Gamestart>& holder = Gamestart::instance; holder && holder->AI && bot)
        bot->setEnabled(true);
}

void country::onFrame() {
    const Ref<GameManager>& match = GameManager::instance;
    if (!started() || !match || match->resultShown()) return;
    currentTime += clock().delta();
    const bool mine = red || blue;
    if (mine) UpdateCountryOwnership();
    // At its cap the timer keeps running, so a country grows again at once when its troops fall.
    const float hold = mine ? static_cast<float>(maxArmyHold) : kNeutralHold;
    // The timer restarts with each troop gained. The cap stops growth only: landing units can lift
    // the troops above it, and a neutral country with 12 troops stays at 12 until it is struck.
    if (currentTime >= armyaddtime && army < hold) {
        army += 1;
        currentTime = 0;
        UpdateArmyText();
    }
}

void country::UpdateArmyText() {
    if (text) text->text = troopsText(army);
}

// Needs a live GameManager, which onFrame checks first. If both flags are set, blue wins and red
// is cleared.
void country::UpdateCountryOwnership() {
    const GameManager& match = *GameManager::instance;
    if (blue) {
        red = false;
        countryball->picture = match.blueimage;
        SetCountryColor(match.BlueCollor);
    } else if (red) {
        blue = false;
        countryball->picture = match.redimage;
        SetCountryColor(match.Redcollor);
    }
    const int owner = red ? 1 : blue ? 2 : 0;
    // Picture and colour are set on every call, since the colour follows the troops; the steps
    // below run only when the owner number changes, say from 1 for red to 2 for blue.
    if (owner == shownOwner_) return;
    if (shownOwner_ >= 0) celebrate();
    shownOwner_ = owner;
    // Each person reads the troops of their own countries the right way up.
    if (text) text->object().setLocalAngle(kit::readingAngle(blue ? Side::Blue : Side::Red));
}

void country::SetCountryColor(const Gradient& gradient) {
    // 25 troops take the colour at 0.5 on the gradient.
    object().get<Shape>().colour = gradient.at(army / kFullColour);
}

void country::celebrate() {
    Object& marker = countryball->object();
    // Back to normal size first, so that a punch begun during another does not build on a swollen
    // marker.
    marker.setScale(1);
    punchScale(marker, kCapturePunch, kCapturePunchSeconds);
    if (Particles* stars = object().find<Particles>()) {
        stars->colour = red ? kRed : kBlue;
        stars->play();
    }
}

void country::Attackingspawn(Component& starter, Ref<country> source, Ref<country> target,
                             float spawnTime) {
    starter.start(wave(std::move(source), std::move(target), spawnTime, true));
}

void country::Blueattackingspawn(Component& starter, Ref<country> source, Ref<country> target,
                                 float spawnTime) {
    starter.start(wave(std::move(source), std::move(target), spawnTime, false));
}

// The references are taken by value because the routine outlives the call that starts it. Each
// step starts the next with spawnTime one lower.
Routine country::wave(Ref<country> source, Ref<country> target, float spawnTime, bool isRed) {
    // A wave ends with either end of it: a map can go while its waves still run.
    if (!source || !target || !GameManager::instance) co_return;
    IsAttackValid(*target, isRed);
    // The source may have been taken since the last step, and its troops are then no longer this
    // side's to send.
    if (!source->owned(isRed)) co_return;
    GameManager& match = *GameManager::instance;
    match.activeFlagOf(isRed) = true;
    // Strictly more than 1: 20 troops give a spawnTime of 4, so the steps at 4, 3 and 2 send five
    // each here, and the last five leave at 1 through SpawnAdditionalArmies, which also takes the
    // source off its side's list.
    if (spawnTime > 1 && source->army >= static_cast<float>(kGroupSize)) {
        source->PrepareAttack(*target, isRed ? source->redcountryBall : source->BlueCountryBall,
                              kGroupSize, isRed);
    } else {
        source->SpawnAdditionalArmies(*target, spawnTime, isRed);
    }
    co_await seconds(kWaveGap);
    if (!source || !target) co_return;
    if (spawnTime > 1) source->start(wave(source, target, spawnTime - 1, isRed));
    if (!source || !target) co_return;
    source->UpdateTargetOwnership(*target, 0, isRed);
}

void country::turnLaunchPoint(const country& target) {
    const Vec2 way = target.anchor().position() - anchor().position();
    // Two anchors at the same place give no direction, so the launch point keeps its angle.
    if (glm::length(way) > 0) launchPoint().setAngle(angleOf(way));
}

void country::PrepareAttack(country& target, const Template& group, int amount, bool isRed) {
    // Turning comes before spawning because units fly along the heading they are spawned with.
    turnLaunchPoint(target);
    army -= static_cast<float>(amount);
    Spawnarmany(group, target, amount, isRed);
}

void country::Spawnarmany(const Template& group, country& target, int /*amount*/, bool isRed) {
    IsAttackValid(target, isRed);
    Object& units = launchPoint().spawn(group);
    // Moved from the launch point to the country with their world placement kept, so that turning
    // the launch point for another target does not swing units already in flight.
    units.setParent(&object(), Keep::World);
    const Ref<Object> anchorOfTarget = target.anchor();
    for (Object* unit : units.children()) {
        if (Army* soldier = unit->find<Army>()) soldier->Target = anchorOfTarget;
    }
}

void country::SpawnAdditionalArmies(country& target, float spawnTime, bool isRed) {
    // Single precision decides the remainder: 23 troops leave as four fives and a two. No more
    // leave than are at home, though, when the source was struck during its wave.
    int amount = static_cast<int>(spawnTime * static_cast<float>(kGroupSize));
    // A wave that gets here with spawnTime 2.6 and 3 troops at home asks for 13 and sends 3. From
    // wave the amount never passes five, the largest group.
    amount = std::min(amount, static_cast<int>(std::max(0.0f, army)));
    if (amount > 0) {
        turnLaunchPoint(target);
        army = 0;
        const std::vector<Template>& groups = isRed ? redalltypeofarmy : bluealltypeofarmy;
        if (std::ssize(groups) < amount) {
            logError("Invalid amounts value: {}", amount);
        } else {
            Spawnarmany(groups[static_cast<std::size_t>(amount - 1)], target, amount, isRed);
        }
    }
    // The source leaves the list even when it had no troops left to send.
    std::vector<Ref<country>>& sources = GameManager::instance->sourcesOf(isRed);
    const auto self = std::ranges::find_if(
        sources, [this](const Ref<country>& entry) { return entry.get() == this; });
    if (self != sources.end()) sources.erase(self);
}

// The wave passes 0, so a target falls here only if its troops are already gone. The routines
// stopped are those of the sending country, including the step just started on it.
void country::UpdateTargetOwnership(country& target, int amount, bool isRed) {
    target.army -= static_cast<float>(amount);
    if (target.army > 0) return;
    target.red = isRed;
    target.blue = !isRed;
    target.army = 1;
    stopRoutines();
}

void Army::onCreate() {
    if (const Ref<GameManager>& match = GameManager::instance) match->countUnit(red, 1);
}

void Army::onFrame() {
    const Ref<GameManager>& match = GameManager::instance;
    if (destroyCalled || !match || match->resultShown()) return;
    MoveTowardsTarget();
}

void Army::MoveTowardsTarget() {
    if (GameManager::instance->gamecomplete) return;
    // The target can go while the unit is in flight, and without it there is nowhere to land.
    if (!Target) {
        destroy(object());
        return;
    }
    if (glm::distance(object().position3(), Target->position3()) < kReach) {
        // Set before the landing starts, so that onFrame neither starts a second one nor pushes
        // the unit on during its glide.
        destroyCalled = true;
        start(HandleArrivalAndDestroy());
        moveTo(object(), Target->position3(), kLandingSeconds);
        return;
    }
    object().move(object().right() * (kSpeed * clock().delta()));
}

Routine Army::HandleArrivalAndDestroy() {
    co_await seconds(kLandingSeconds);
    ProcessArmyArrival();
    co_await seconds(kGoneSeconds);
    destroy(object());
}

void Army::ProcessArmyArrival() {
    if (!Target || !GameManager::instance) return;
    country* target = Target->findAbove<country>();
    if (!target) return;
    // Ownership is read at landing, not at launch. Of five red units reaching a neutral country
    // with 4 troops, the fourth takes it at 0 and the fifth raises it to 1.
    if (target->owned(red)) {
        target->army += 1;
    } else {
        target->army -= 1;
        if (target->army <= 0) HandleOwnershipChange(*GameManager::instance, *target, red);
    }
    target->UpdateArmyText();
}

void Army::HandleOwnershipChange(GameManager& match, country& target, bool toRed) {
    match.audioSource->playOnce(*match.suscfullyget);
    // Only a country held by the other side has a count to lower and an attack to cancel; a
    // neutral one just raises the taker's count.
    if (target.owned(!toRed)) {
        (toRed ? target.blue : target.red) = false;
        HandleAttackList(match.sourcesOf(!toRed), match.linesOf(!toRed), target);
        --(toRed ? match.blueownedcountry : match.redownedcountry);
    }
    ++(toRed ? match.redownedcountry : match.blueownedcountry);
    (toRed ? target.red : target.blue) = true;
    if (!toRed) match.UpdateSliderValue();
}

// Entry i of the lines belongs to entry i of the sources, so both go together. There may be fewer
// lines than sources, hence the bounds check.
void Army::HandleAttackList(std::vector<Ref<country>>& sources, std::vector<Ref<Object>>& lines,
                            const country& target) {
    const auto found = std::ranges::find_if(
        sources, [&target](const Ref<country>& entry) { return entry.get() == &target; });
    if (found == sources.end()) return;
    const auto index = static_cast<std::size_t>(found - sources.begin());
    if (index < lines.size()) {
        if (const Ref<Object>& line = lines[index]) destroy(*line);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    }
    sources.erase(found);
}

void Army::onTriggerEnter(Collider& other) {
    Army* enemy = other.object().find<Army>();
    // The marks on both units let each one trade for a single enemy, and keep the sound and the
    // puff to one per clash even if both units report it.
    if (!enemy || enemy->red == red || struck_ || enemy->struck_) return;
    struck_ = enemy->struck_ = true;
    if (const Ref<GameManager>& match = GameManager::instance)
        match->audioSource->playOnce(*match->hitwithball);
    const Vec2 between = (object().position() + enemy->object().position()) / 2.0f;
    scene().spawn(
        [](Object& puff) {
            puff.add<Particles>({.picture = "shell/star",
                                 .colour = kSun,
                                 .burst = 6,
                                 .seconds = 0.35f,
                                 .speed = 1.6f,
                                 .size = 0.12f,
                                 .spin = 300,
                                 .drag = 3});
            // Longer than the 0.35 s of the burst, so the stars finish first.
            destroy(puff, 0.5);
        },
        {.name = "Clash", .at = between, .order = kClashOrder});
    destroy(object());
    destroy(enemy->object());
}

void Army::onDestroy() {
    const Ref<GameManager>& match = GameManager::instance;
    if (!match) return;
    match->countUnit(red, -1);
    Object* group = object().parent();
    // The unit being destroyed still counts as a child, so a count of 1 means it is the last of
    // its group.
    if (group && group->childCount() <= 1) {
        match->activeFlagOf(red) = false;
        destroy(*group);
    }
}

} // namespace vantorel::conquest
