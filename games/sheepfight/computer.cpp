#include "games/sheepfight/computer.h"

namespace vantorel::sheepfight {
namespace {

constexpr std::array kReckonedWeights{10, 20, 40};
/// How far behind white black may be in a lane, by the kind being sent, and still go there.
constexpr std::array kMostBehind{-20, -30, -50};

} // namespace

int reckonedWeight(int kind) { return kReckonedWeights.at(static_cast<std::size_t>(kind)); }

std::optional<int> normalLane(const std::array<int, kLanes>& whiteSheep,
                              const std::array<int, kLanes>& blackSheep) {
    std::optional<int> lane;
    for (int i = 0; i < kLanes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (whiteSheep[at] > blackSheep[at]) lane = i;
    }
    return lane;
}

std::optional<int> hardLane(int kind, const GameManager_SheepFight::Weights& white,
                            const GameManager_SheepFight::Weights& black) {
    std::optional<int> lane;
    // The total runs on from lane to lane, so a lane late in the row weighs what black has put
    // into every lane before it.
    int total = reckonedWeight(kind);
    for (int i = 0; i < kLanes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        total += black[at];
        logInfo("black wait{} {}", i, total);
        const int difference = total - white[at];
        if (black[at] < white[at]) {
            logInfo("{}score difecnec check", difference);
            if (difference >= kMostBehind.at(static_cast<std::size_t>(kind))) lane = i;
        }
    }
    if (lane) return lane;
    for (int i = 0; i < kLanes; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (white[at] != 0 && black[at] >= white[at]) lane = i;
    }
    return lane;
}

int nextKind(Difulty level, Random& dice) {
    const int kind = dice.whole(0, 2);
    if (kind != 0) return kind;
    switch (level) {
    case Difulty::Easy: return kind;
    case Difulty::Normal: return dice.whole(0, 1);
    case Difulty::Hard: return dice.whole(0, 2);
    }
    return kind;
}

} // namespace vantorel::sheepfight
