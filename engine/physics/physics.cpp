/*
 * Keeps the running colliders and bodies, and turns what touches in each step into enter, stay and
 * exit calls on components. Every add hands out a fresh spell from one counter, and two spells
 * make the key of a meeting. step() takes the solid meetings from the solver, adds the trigger
 * overlaps, and compares the result with the last step's set in meetings_ to choose the calls.
 */
#include "engine/physics/physics.h"

#include "engine/physics/solver.h"

namespace vantorel {

Physics::Physics() : solver_(std::make_unique<Solver>(*this)) { resetLayers(); }

Physics::~Physics() = default;

// Sets the bit in both layers' masks, since findOverlaps and the solver's filter each look up only
// one side of a pair.
void Physics::setLayersMeet(int first, int second, bool meet) {
    for (const auto& [layer, other] : {std::pair{first, second}, std::pair{second, first}}) {
        LayerMask& met = meets_.at(static_cast<std::size_t>(layer));
        met = meet ? met | maskOf(other) : met & ~maskOf(other);
    }
}

void Physics::add(Collider& collider) {
    collider.spell_ = ++lastSpell_;
    colliders_.push_back(&collider);
}

// The solver finds the collider's fixtures by its spell, so it must forget them before the spell
// goes to 0. Meetings that still name the old spell are dropped in raise.
void Physics::remove(Collider& collider) {
    solver_->forget(collider);
    collider.spell_ = 0;
    std::erase(colliders_, &collider);
}

void Physics::add(Body& body) {
    ++bodyChanges_;
    body.spell_ = ++lastSpell_;
    bodies_.push_back(&body);
}

void Physics::remove(Body& body) {
    ++bodyChanges_;
    solver_->forget(body);
    body.spell_ = 0;
    std::erase(bodies_, &body);
}

void Physics::step() {
    Meetings now = solver_->step();
    findOverlaps(now);
    // The new set is in place before any event goes out. A pair that turns from solid to overlap,
    // or back, is not the same meeting: it gets an exit of the old kind and an enter of the new.
    const Meetings before = std::exchange(meetings_, std::move(now));
    const auto sameIn = [](const Meetings& others, const PairKey& key, const Meeting& meeting) {
        const auto found = others.find(key);
        return found != others.end() && found->second.solid == meeting.solid;
    };
    for (const auto& [key, old] : before) {
        if (!sameIn(meetings_, key, old))
            raise(key, {old.first, old.second, old.solid}, Change::Exit);
    }
    // The map runs in spell order, so the entries are ranked apart. Overlaps share one rank, and
    // the stable sort leaves them in spell order.
    std::vector<const Meetings::value_type*> ranked;
    for (const auto& entry : meetings_) ranked.push_back(&entry);
    std::ranges::stable_sort(ranked, {}, [](const auto* entry) { return entry->second.rank; });
    for (const auto* entry : ranked) {
        const auto& [key, meeting] = *entry;
        raise(key, meeting, sameIn(before, key, meeting) ? Change::Stay : Change::Enter);
    }
}

void Physics::interpolate(float share) { solver_->interpolate(share); }

// The solver says nothing of triggers that no dynamic body touches, so overlaps are worked out
// here, by a sweep along x.
void Physics::findOverlaps(Meetings& meetings) const {
    if (std::ranges::none_of(colliders_, &Collider::trigger)) return;
    std::vector<std::pair<Rect, Collider*>> boxes;
    boxes.reserve(colliders_.size());
    for (Collider* collider : colliders_) boxes.emplace_back(collider->bounds(), collider);
    std::ranges::sort(boxes, {}, [](const auto& box) { return box.first.min.x; });

    const auto canOverlap = [this](const Collider& a, const Collider& b) {
        return (a.trigger || b.trigger) && a.space == b.space && &a.object() != &b.object() &&
               (layersMetBy(a.object().layer) & maskOf(b.object().layer)) != 0;
    };
    for (auto left = boxes.begin(); left != boxes.end(); ++left) {
        // With boxes sorted by left edge, the first that starts past this one's right edge ends
        // the search: a box from 0 to 2 is tried against one that starts at 2, but not at 2.1.
        for (auto right = left + 1; right != boxes.end() && right->first.min.x <= left->first.max.x;
             ++right) {
            // The lower spell comes first, as in the solver's notes, so a pair keeps its key
            // whichever box lies further left.
            const auto [first, second] =
                std::ranges::minmax(left->second, right->second, {}, &Collider::spell_);
            if (!left->first.overlaps(right->first) || !canOverlap(*first, *second)) continue;
            if (!first->overlaps(*second) || (first->body() && first->body() == second->body()))
                continue;
            meetings[{first->spell_, second->spell_}] = {first, second};
        }
    }
}

void Physics::raise(const PairKey& key, const Meeting& meeting, Change change) {
    static constexpr std::array kContactCalls{&Component::onContactEnter, &Component::onContactStay,
                                              &Component::onContactExit};
    static constexpr std::array kTriggerCalls{&Component::onTriggerEnter, &Component::onTriggerStay,
                                              &Component::onTriggerExit};
    // A collider that has stopped running since, if only for a moment, has forgotten the meeting.
    // One that is switched off while the meeting is being told of still lets the other side hear.
    if (!meeting.first || meeting.first->spell_ != key.first) return;
    if (!meeting.second || meeting.second->spell_ != key.second) return;

    const auto tellSide = [&](Collider& own, Collider& other, float sign) {
        const Contact contact{own, other, meeting.points, meeting.normal * sign,
                              meeting.relativeVelocity * sign};
        const auto call = [&](Component& component) {
            if (meeting.solid) return (component.*kContactCalls[static_cast<int>(change)])(contact);
            (component.*kTriggerCalls[static_cast<int>(change)])(other);
        };
        const Body* body = own.body();
        const Calls::Set listens = meeting.solid ? Calls::kContacts : Calls::kTriggers;
        own.object().tell(listens, call);
        // A body on another object hears of its collider's meetings too; the check keeps one
        // object from being told twice.
        if (body && &body->object() != &own.object()) body->object().tell(listens, call);
    };
    tellSide(*meeting.first, *meeting.second, 1);
    tellSide(*meeting.second, *meeting.first, -1);
}

} // namespace vantorel
