#pragma once

#include "games/conquest/country.h"

namespace vantorel::conquest {

struct BotValues {
    /// The map's countries, in a fixed order.
    std::vector<Ref<country>> allcountry;
    /// The target, kept from cycle to cycle for the life of the map.
    Ref<country> BestcountryToattack;
};

/// Blue, when the computer plays it: every 5 to 14 seconds it picks a target by its level and
/// sends troops from blue's countries there.
class Bot : public With<BotValues> {
public:
    /// The chance in a hundred that Medium weighs a country instead of picking one blindly.
    static constexpr int kMediumJudgement = 50;
    static constexpr int kHardJudgement = 100;
    static constexpr std::pair kWaitSeconds{5, 14};
    static constexpr double kRestSeconds = 0.1;

    void onStart() override { start(Waitforbotdestion()); }

    /// One cycle's choice and attack.
    void act(int gameMode);

private:
    Routine Waitforbotdestion();
    void easy();
    void judged(int judgement);
    std::vector<Ref<country>>& sources();
};

} // namespace vantorel::conquest
