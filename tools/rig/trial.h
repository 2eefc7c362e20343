#pragma once

#include <set>

#include "tools/rig/player.h"

namespace vantorel {

/// What came of one match.
struct Report {
    /// The colour announced, "draw", "left" or "stalled".
    std::string result = "stalled";
    double seconds = 0;
    int frames = 0;
    /// Of the match's logic frames, leaving out those that loaded a scene.
    std::vector<double> frameMs;
    int ads = 0;
    int leakedObjects = 0;
    std::uint64_t digest = 0;
    /// Everything that was not as it should be.
    std::set<std::string> complaints;

    /// The time that a share of the frames stayed within.
    double frameMsAt(double share) const;
};

/// One game, played from the hub and back by its script, and checked on the way.
class Trial {
public:
    /// Called at the stages "menu", "level", "start", "play1", "play2" and "result".
    using Photographer = std::function<void(std::string_view stage)>;

    /// The rig must be at the hub.
    Trial(Rig& rig, const Game& game, Mode mode, int seed);
    ~Trial() { rig_.afterFrame = {}; }

    /// The pictures of play are spread over `expectedSeconds`.
    Report play(const Photographer& photographer = {}, double expectedSeconds = 0);
    /// Plays, but takes the exit after `seconds` if the match is still on.
    Report playAndLeave(double seconds);
    /// Taps, drags and presses the back key at random for that long, entering again whenever the
    /// game ends, and then leaves. What goes wrong is added to the next match's report.
    void monkey(double seconds);
    /// Makes the next match one of a person who enters it as the player does and then touches
    /// nothing: the computer must win it.
    void standIdle() { idle_ = true; }

private:
    /// Returns the player, in the match.
    std::unique_ptr<Player> enter();
    Report run(double limit, bool mayLeave);
    void watchFrame(double milliseconds);
    void readScreen();
    void photograph(std::string_view stage, double dueSeconds);
    void fidget(Random& dice);
    bool leave(Player& player);
    /// Returns how many advertisements the visit asked for.
    int checkHub();
    int countObjects() const;

    Rig& rig_;
    const Game& game_;
    const Script& script_;
    Mode mode_;
    int seed_;
    bool idle_ = false;
    int hubObjects_ = 0;
    int adsBefore_ = 0;
    int loadsSeen_ = 0;
    Report report_;
    std::optional<double> resultSeenAt_;
    Photographer photographer_;
    double expectedSeconds_ = 0;
    std::set<std::string_view> photographed_;
};

} // namespace vantorel
