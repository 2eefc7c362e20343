/*
 * Turns touches into drags and drags into attacks, keeping its state in GameManager rather than in
 * the component. began ties a finger to a side and draws a first line, moved stretches that side's
 * lines and gathers countries as sources, and ended removes the lines and launches the waves or
 * forgets the sources. The finger's id, stored per side, links the three steps: a finger that owns
 * no side is ignored when it moves or lifts.
 */
#include "games/conquest/spare/first_controls.h"

#include <optional>
#include <ranges>

#include "games/conquest/controls.h"
#include "games/conquest/match.h"
#include "games/conquest/menus.h"

namespace vantorel::conquest {
namespace {

/// A country joins a drag only when the finger comes this near its anchor.
constexpr float kGatherReach = 0.5f;

// Dereferences the manager without a test, so it may only be used after onFrame has found one.
GameManager& match() { return *GameManager::instance; }

country* countryAt(Vec2 point) {
    Collider* hit = colliderAt(point);
    // Null over open sea, and also where the collider hit belongs to no country.
    return hit ? hit->object().find<country>() : nullptr;
}

/// Red (true) or blue (false), when the finger is one side's.
std::optional<bool> sideOf(int finger) {
    if (finger == match().bluetouch) return false;
    if (finger == match().redtouch) return true;
    return std::nullopt;
}

bool gathered(bool red, const country& land) {
    return std::ranges::any_of(match().sourcesOf(red),
                               [&land](const Ref<country>& entry) { return entry.get() == &land; });
}

// Destroys the lines but leaves their entries in the list, so callers clear it afterwards.
void dropLines(bool red) {
    for (const Ref<Object>& line : match().linesOf(red)) {
        if (line) destroy(*line);
    }
}

} // namespace

void Player1::onFrame() {
    const Ref<Timer_Counter>& counter = Timer_Counter::instance;
    const Ref<GameManager>& manager = GameManager::instance;
    if (!counter || !counter->GameStart || !manager || manager->gamecomplete) return;
    for (const Touch& touch : input().touches()) {
        const Vec2 point = touch.world();
        switch (touch.phase) {
        case Phase::Began: began(touch, point); break;
        case Phase::Moved:
            // Leaves the whole loop: touches later in the list are not handled in this frame.
            if (!moved(touch, point)) return;
            break;
        // A finger taken away by the system ends its drag as if it let go over the sea.
        case Phase::Ended:
        case Phase::Cancelled: ended(touch, point); break;
        case Phase::Held: break;
        }
    }
}

void Player1::began(const Touch& touch, Vec2 point) {
    country* touched = countryAt(point);
    if (!touched) return;
    const Ref<Gamestart>& holder = Gamestart::instance;
    bool red = true;
    // Blue land starts a drag only when a Gamestart is present and two people play; red land
    // always starts one for red, and neutral land starts none.
    if (touched->blue && holder && !holder->AI) {
        red = false;
    } else if (!touched->red) {
        return;
    }
    // A new touch on a side's land replaces the drag that side already had, even one held by
    // another finger.
    dropLines(red);
    match().linesOf(red).clear();
    match().sourcesOf(red).clear();
    match().touchOf(red) = touch.id;
    // The touched country gets a line at once but is not yet a source; moved adds it when the
    // finger comes near its anchor.
    drawLine(red, *touched);
}

bool Player1::moved(const Touch& touch, Vec2 point) {
    const std::optional<bool> side = sideOf(touch.id);
    if (!side) return true;
    const bool red = *side;
    std::vector<Ref<Object>>& lines = match().linesOf(red);
    for (const Ref<Object>& line : lines) {
        if (!line) {
            // Clearing the list ends the loop's iterators, so the break has to follow at once.
            lines.clear();
            break;
        }
        PlayerControl::stretch(*line, point);
    }
    country* passed = countryAt(point);
    if (!passed) return true;
    // Comes after the lines have been stretched, so they still follow the finger. It also keeps a
    // country from being gathered twice.
    if (gathered(true, *passed) || gathered(false, *passed)) return false;
    // The limit itself is outside: at 0.49 from the anchor the country joins, at exactly 0.5 it
    // does not.
    if (passed->owned(red) && glm::distance(point, passed->anchor().position()) < kGatherReach) {
        match().sourcesOf(red).emplace_back(*passed);
        drawLine(red, *passed);
    }
    return true;
}

void Player1::ended(const Touch& touch, Vec2 point) {
    const std::optional<bool> side = sideOf(touch.id);
    if (!side) return;
    const bool red = *side;
    dropLines(red);
    country* target = touch.cancelled() ? nullptr : countryAt(point);
    if (target) {
        if (!red) {
            // Loops over a copy, so the loop stays valid if launching a wave changes the side's
            // list.
            for (const Ref<country>& source : std::vector(match().sourcesOf(false))) {
                if (!source) continue;
                const float spawnTime = source->spawnTimeOf();
                logInfo("attacing time {}", spawnTime);
                country::Blueattackingspawn(*this, source, *target, spawnTime);
            }
        }
        sendRed(*target);
    } else {
        match().sourcesOf(red).clear();
    }
    match().touchOf(red) = Touch::kNone;
    match().linesOf(red).clear();
    if (match().touchOf(!red) == 1) match().touchOf(!red) = 0;
}

void Player1::sendRed(country& target) {
    std::vector<Ref<country>>& sources = match().sourcesOf(true);
    // The copy is what the loop walks, since the erase below would upset a walk over the real
    // list. With A, B, C gathered and B as the target, C sends first, B is taken off the list,
    // then A sends.
    const std::vector<Ref<country>> listed = sources;
    for (const Ref<country>& source : std::views::reverse(listed)) {
        if (!source) continue;
        logInfo("Checking country: {}", source->object().name);
        if (source.get() != &target) {
            const float spawnTime = source->spawnTimeOf();
            logInfo("Starting Attackingspawn for {} with amount: {}", source->object().name,
                    spawnTime);
            country::Attackingspawn(*this, source, target, spawnTime);
        } else {
            logInfo("Removing attacking country: {}", source->object().name);
            const auto self = std::ranges::find(sources, source);
            if (self != sources.end()) sources.erase(self);
        }
    }
}

void Player1::drawLine(bool red, const country& source) {
    const Vec2 from = source.anchor().position();
    Object& line = scene().spawn(red ? match().Redline : match().blueline, {.at = from});
    // Both ends start at the anchor, so the line has no length until the finger moves.
    line.get<Line>().points = {from, from};
    PlayerControl::stretch(line, from);
    match().linesOf(red).emplace_back(line);
}

} // namespace vantorel::conquest
