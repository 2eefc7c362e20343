/*
 * Turns fingers into attacks while a match runs. A finger that begins on a country claims that
 * country's side; as it moves, it collects the side's countries as sources, each with a line to
 * the finger, and lifting it over a country sends waves there from the other sources. The claims,
 * lines and sources live in `GameManager`, one set for each side, so two fingers can drag for both
 * sides at once. Handlers compare the touch with the claim, so the claim must be released last. A
 * `red` of false means blue.
 */
#include "games/conquest/controls.h"

#include "games/conquest/match.h"
#include "games/conquest/menus.h"

namespace vantorel::conquest {
namespace {

// Gives null both for empty ground and for a collider that belongs to something other than a
// country.
country* countryAt(Vec2 point) {
    Collider* hit = colliderAt(point);
    return hit ? hit->object().find<country>() : nullptr;
}

GameManager& match() { return *GameManager::instance; }

} // namespace

void PlayerControl::onFrame() {
    const Ref<Timer_Counter>& counter = Timer_Counter::instance;
    const Ref<GameManager>& manager = GameManager::instance;
    // The handlers below use the manager unchecked, so this test must come before them.
    if (!counter || !counter->GameStart || !manager || manager->gamecomplete) return;
    HandleTouches();
}

void PlayerControl::HandleTouches() {
    for (const Touch& touch : input().touches()) {
        const Vec2 point = touch.world();
        switch (touch.phase) {
        case Phase::Began: HandleTouchBegan(point, touch); break;
        case Phase::Moved: HandleTouchMoved(point, touch); break;
        case Phase::Ended: HandleTouchEnded(point, touch); break;
        // A finger taken away by the system leaves no lines behind and sends nothing.
        case Phase::Cancelled:
            for (const bool red : {false, true}) {
                if (touch.id != match().touchOf(red)) continue;
                DestroyLineRenderers(red, touch);
                ClearAttackLists(touch.id);
            }
            releaseClaim(touch);
            break;
        case Phase::Held: break;
        }
    }
}

void PlayerControl::HandleTouchBegan(Vec2 point, const Touch& touch) {
    if (country* touched = countryAt(point)) HandleCountrySelection(*touched, touch);
}

void PlayerControl::HandleCountrySelection(country& selected, const Touch& touch) {
    const Ref<Gamestart>& holder = Gamestart::instance;
    // Blue takes a finger only when the holder says that no computer plays it; red takes one in
    // either mode.
    if (selected.blue && holder && !holder->AI) {
        ClearAttackLists(false, touch);
    } else if (selected.red) {
        ClearAttackLists(true, touch);
    }
}

// Starts a side's drag afresh: a second finger on the same side drops the first one's lines and
// sources and takes over its claim. The country touched is not yet a source; the first move over
// it adds it, so a tap without a move sends nothing.
void PlayerControl::ClearAttackLists(bool red, const Touch& touch) {
    GameManager& manager = match();
    for (const Ref<Object>& line : manager.linesOf(red)) {
        if (line) destroy(*line);
    }
    manager.linesOf(red).clear();
    manager.sourcesOf(red).clear();
    if (touch.cancelled()) return;
    manager.touchOf(red) = touch.id;
    // A finger belongs to one side at a time: the other side's claim on the same number lapses.
    if (manager.touchOf(!red) == touch.id) manager.touchOf(!red) = Touch::kNone;
}

void PlayerControl::HandleTouchMoved(Vec2 point, const Touch& touch) {
    UpdateLineRendererPosition(false, point, touch);
    UpdateLineRendererPosition(true, point, touch);
    // Comes after the stretching, so a line added here stays at zero length until the next move.
    CheckCountryForAttack(point, touch);
}

void PlayerControl::UpdateLineRendererPosition(bool red, Vec2 point, const Touch& touch) {
    if (touch.id != match().touchOf(red)) return;
    std::vector<Ref<Object>>& lines = match().linesOf(red);
    for (const Ref<Object>& line : lines) {
        if (!line) {
            // One dead line empties the whole list, but the sources stay, so the attack can still
            // be sent.
            lines.clear();
            return;
        }
        stretch(*line, point);
    }
}

void PlayerControl::stretch(Object& line, Vec2 end) {
    Line& drawn = line.get<Line>();
    drawn.points.at(1) = end;
    Object& head = line.childAt(0);
    head.setPosition(end);
    const Vec2 way = end - drawn.points.at(0);
    // A line of no length has no direction, so the head keeps its angle.
    if (glm::length(way) > 0) head.setAngle(angleOf(way));
}

void PlayerControl::CheckCountryForAttack(Vec2 point, const Touch& touch) {
    if (country* passed = countryAt(point)) HandleCountryForAttack(*passed, touch);
}

void PlayerControl::HandleCountryForAttack(country& passed, const Touch& touch) {
    // Only the side's own finger collects its countries; passing over neutral or enemy land adds
    // nothing.
    if (passed.blue && touch.id == match().bluetouch) {
        HandleCountryForAttackSpecific(false, passed);
    } else if (passed.red && touch.id == match().redtouch) {
        HandleCountryForAttackSpecific(true, passed);
    }
}

void PlayerControl::HandleCountryForAttackSpecific(bool red, country& source) {
    std::vector<Ref<country>>& sources = match().sourcesOf(red);
    // Sliding back over a country must not add a second line and, later, a second wave.
    if (std::ranges::any_of(
            sources, [&source](const Ref<country>& entry) { return entry.get() == &source; })) {
        return;
    }
    const Vec2 from = source.anchor().position();
    Object& line = scene().spawn(red ? match().Redline : match().blueline, {.at = from});
    line.get<Line>().points = {from, from};
    // Puts the head at the country too, until the finger moves on.
    stretch(line, from);
    match().linesOf(red).emplace_back(line);
    sources.emplace_back(source);
}

void PlayerControl::HandleTouchEnded(Vec2 point, const Touch& touch) {
    // The lines go wherever the finger is lifted, even if no attack follows.
    DestroyLineRenderers(false, touch);
    DestroyLineRenderers(true, touch);
    CheckCountryForAttackEnd(point, touch);
    releaseClaim(touch);
}

// Without this, a later finger with the same number could go on with the drag though it began on
// empty ground.
void PlayerControl::releaseClaim(const Touch& touch) {
    for (const bool red : {false, true}) {
        if (match().touchOf(red) == touch.id) match().touchOf(red) = Touch::kNone;
    }
}

void PlayerControl::DestroyLineRenderers(bool red, const Touch& touch) {
    if (touch.id != match().touchOf(red)) return;
    std::vector<Ref<Object>>& lines = match().linesOf(red);
    for (const Ref<Object>& line : lines) {
        if (line) destroy(*line);
    }
    lines.clear();
}

void PlayerControl::CheckCountryForAttackEnd(Vec2 point, const Touch& touch) {
    Collider* hit = colliderAt(point);
    if (!hit) {
        // Lifting over empty ground calls the attack off by forgetting its sources.
        ClearAttackLists(touch.id);
        return;
    }
    // Over a unit in flight, say, nothing is sent.
    if (country* target = hit->object().find<country>()) HandleCountryForAttackEnd(*target, touch);
}

// Unlike the overload that starts a drag, this empties only the sources, and only those of the
// side that the finger holds.
void PlayerControl::ClearAttackLists(int touchID) {
    if (touchID == match().bluetouch) {
        match().blueotherattack.clear();
    } else if (touchID == match().redtouch) {
        match().redotherattack.clear();
    }
}

void PlayerControl::HandleCountryForAttackEnd(country& targetCountry, const Touch& touch) {
    for (const bool red : {false, true}) {
        if (touch.id != match().touchOf(red)) continue;
        std::vector<Ref<country>>& sources = match().sourcesOf(red);
        // A copy, because the loop erases from the list and a wave may take its own source off it
        // while starting.
        const std::vector<Ref<country>> sending = sources;
        for (const Ref<country>& source : sending) {
            if (!source) continue;
            // A country does not attack itself: after a drag over A and B that ends on B, A sends
            // and B is dropped.
            if (source.get() == &targetCountry) {
                const auto self = std::ranges::find(sources, source);
                if (self != sources.end()) sources.erase(self);
                continue;
            }
            const float troops = source->army;
            if (targetCountry.owned(red)) RemoveLineRenderer(match().linesOf(!red), *source);
            // The time grows in step with the army: twice the troops take twice as long.
            const float spawnTime = troops / static_cast<float>(kGroupSize);
            if (red) {
                country::Attackingspawn(*this, source, targetCountry, spawnTime);
            } else {
                country::Blueattackingspawn(*this, source, targetCountry, spawnTime);
            }
        }
    }
}

void PlayerControl::RemoveLineRenderer(std::vector<Ref<Object>>& lineList,
                                       const country& targetCountry) {
    const auto found = std::ranges::find_if(lineList, [&targetCountry](const Ref<Object>& line) {
        return line && line->childCount() > 0 && line->childAt(0).find<country>() == &targetCountry;
    });
    if (found == lineList.end()) {
        logInfo("LineRenderer not found for {}", targetCountry.object().name);
        return;
    }
    logInfo("Removing LineRenderer for {}", targetCountry.object().name);
    // Copied first, since the erase makes `found` invalid.
    const Ref<Object> line = *found;
    lineList.erase(found);
    destroy(*line);
}

} // namespace vantorel::conquest
