#include "games/conquest/computer.h"

#include "games/conquest/match.h"

namespace vantorel::conquest {

std::vector<Ref<country>>& Bot::sources() { return GameManager::instance->sourcesOf(false); }

Routine Bot::Waitforbotdestion() {
    while (true) {
        co_await until(
            [] { return Timer_Counter::instance && Timer_Counter::instance->GameStart; });
        co_await seconds(random().whole(kWaitSeconds.first, kWaitSeconds.second));
        if (const Ref<GameManager>& match = GameManager::instance) act(match->GameMode);
        co_await seconds(kRestSeconds);
    }
}

void Bot::act(int gameMode) {
    // Sources that were taken from blue, or that went with their map, would only hold up the
    // list: a wave from them ends before it starts, and Easy sends from the first alone.
    std::erase_if(sources(), [](const Ref<country>& entry) { return !entry || !entry->blue; });
    switch (gameMode) {
    case 0: easy(); break;
    case 1: judged(kMediumJudgement); break;
    default: judged(kHardJudgement); break;
    }
}

void Bot::easy() {
    for (const Ref<country>& land : allcountry) {
        if (land && land->blue) sources().push_back(land);
    }
    if (allcountry.empty()) return;
    const Ref<country> drawn =
        allcountry[static_cast<std::size_t>(random().below(static_cast<int>(allcountry.size())))];
    if (!drawn || drawn->blue) return;
    logInfo("{}", sources().size());
    if (sources().empty()) return;
    const Ref<country> source = sources().front();
    if (source == BestcountryToattack) return;
    country::Blueattackingspawn(*this, source, drawn, source->spawnTimeOf());
}

void Bot::judged(int judgement) {
    Ref<country>& target = BestcountryToattack;
    for (const Ref<country>& land : allcountry) {
        if (!land) continue;
        if (land->blue) {
            sources().push_back(land);
            continue;
        }
        if (random().below(100) >= judgement) {
            target = allcountry[static_cast<std::size_t>(
                random().below(static_cast<int>(allcountry.size())))];
        } else if (target) {
            if (land->army <= target->army) target = land;
        } else {
            target = land;
        }
    }
    if (!target) return;
    // A wave whose source has five troops or fewer leaves the list at once.
    const std::vector<Ref<country>> sending = sources();
    for (const Ref<country>& source : sending) {
        if (source && source != target)
            country::Blueattackingspawn(*this, source, target, source->spawnTimeOf());
    }
}

} // namespace vantorel::conquest
