/*
 * Runs one state at a time, posing the object each late frame and moving on by rules, by a state's
 * end or by a direct play. All of these go through play, which cancels the old state's tweens
 * before starting the new one.
 */
#include "engine/motion/animator.h"

#include <stdexcept>

namespace vantorel {

Animator& Animator::state(State state) {
    states_.push_back(std::move(state));
    // Covers states added after the component was enabled, when onEnable found none to play.
    if (running() && !current_) onEnable();
    return *this;
}

Animator& Animator::rule(Rule rule) {
    rules_.push_back(std::move(rule));
    return *this;
}

int Animator::integer(const std::string& name) const {
    const auto found = values_.find(name);
    return found == values_.end() ? 0 : found->second;
}

void Animator::play(const std::string& name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw std::logic_error("no animator state named " + name);
    leave();
    current_ = found - states_.begin();
    age_ = {};
    ended_ = false;
    // Posed at once, so the old state's last pose does not linger until the next late frame.
    if (found->pose) found->pose(0);
    if (found->enter) playing_ = found->enter();
}

float Animator::progress() const {
    return current_ ? static_cast<float>(age_.elapsed() / states_[*current_].seconds) : 0;
}

void Animator::onEnable() {
    if (!states_.empty()) play(states_.front().name);
}

void Animator::onLateFrame() {
    if (!current_) return;
    followRules();
    if (ended_) return;
    const State& state = states_[*current_];
    ended_ = !state.loops && age_.passed(state.seconds);
    // Looping wraps 1.5 passes to 0.5; an ended state is held at exactly 1, which the remainder
    // would turn into 0.
    if (state.pose) state.pose(ended_ ? 1 : std::fmod(progress(), 1.0f));
    if (!ended_) return;
    // The next state starts before the action runs, so a play made by the action has the last
    // word.
    if (!state.next.empty()) play(state.next);
    if (state.ended) state.ended();
}

void Animator::onDisable() {
    leave();
    triggers_.clear();
}

bool Animator::holds(const Rule& rule) const {
    return (rule.from.empty() || rule.from == stateName()) &&
           (rule.trigger.empty() || triggers_.contains(rule.trigger)) &&
           (rule.flag.empty() || flag(rule.flag) == rule.is) &&
           (rule.integer.empty() || integer(rule.integer) == rule.equals);
}

void Animator::followRules() {
    for (const Rule& rule : rules_) {
        if (!holds(rule)) continue;
        triggers_.erase(rule.trigger);
        // Without this test a rule from any state would restart its target every frame while its
        // flag holds. One that names `from` may restart its own state.
        if (!rule.from.empty() || rule.to != stateName()) return play(rule.to);
    }
}

void Animator::leave() {
    for (const Tween& tween : std::exchange(playing_, {})) tween.cancel();
}

} // namespace vantorel
