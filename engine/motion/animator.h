#pragma once

#include <map>
#include <set>

#include "engine/core/clock.h"
#include "engine/motion/tween.h"

namespace vantorel {

/// Named states, and the rules for going from one to another. It begins in its first state, and
/// begins there again whenever it is enabled.
class Animator : public Component {
public:
    struct State {
        std::string name;
        /// The length of one pass.
        double seconds = 1;
        bool loops = false;
        /// Starts the state's tweens, which are cancelled when the state is left.
        std::function<std::vector<Tween>()> enter;
        /// Poses the object every frame, for the share of the pass that has gone by.
        std::function<void(float)> pose;
        /// For a state that does not loop: what to do at its end, and where to go from there.
        Action ended;
        std::string next;
    };

    /// Taken when all that it names holds. Rules are tried in the order in which they were added.
    struct Rule {
        /// Empty for every state but `to`.
        std::string from;
        std::string to;
        std::string trigger;
        std::string flag;
        bool is = true;
        std::string integer;
        int equals = 0;
    };

    Animator& state(State state);
    Animator& rule(Rule rule);

    /// Stays set until a rule uses it; one that leads to the present state is simply used up.
    void setTrigger(const std::string& name) { triggers_.insert(name); }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }
    void setFlag(const std::string& name, bool value) { values_[name] = value ? 1 : 0; }
    bool flag(const std::string& name) const { return integer(name) != 0; }
    void setInteger(const std::string& name, int value) { values_[name] = value; }
    int integer(const std::string& name) const;

    /// Goes to a state at once, from its beginning. An unknown name is a fault.
    void play(const std::string& name);
    std::string stateName() const { return current_ ? states_[*current_].name : ""; }
    /// The passes played since the state was entered: 1.5 is half-way through the second.
    float progress() const;
    /// The length of one pass of the present state, in seconds; 0 before there is one.
    double stateSeconds() const { return current_ ? states_[*current_].seconds : 0; }

    void onEnable() override;
    void onLateFrame() override;
    void onDisable() override;

private:
    bool holds(const Rule& rule) const;
    void followRules();
    void leave();

    std::vector<State> states_;
    std::vector<Rule> rules_;
    std::set<std::string> triggers_;
    std::map<std::string, int> values_;
    std::optional<std::size_t> current_;
    std::vector<Tween> playing_;
    Stopwatch age_;
    bool ended_ = false;
};

} // namespace vantorel
