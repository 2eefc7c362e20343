/*
 * Scores five dice for a named category by counting equal faces. CalculateScore tries the six
 * single faces first and then the combinations, judged by the largest group. Dice that miss the
 * pattern, or a name that is not listed, give 0.
 */
#include "games/yatzy/rules.h"

#include <algorithm>
#include <numeric>

namespace vantorel::Yazzy {
namespace {

constexpr int kFullHousePoints = 25;
constexpr int kRunPoints = 40;
constexpr int kAllSamePoints = 50;

} // namespace

int countOf(const Faces& faces, int face) {
    return static_cast<int>(std::ranges::count(faces, face));
}

int mostAlike(const Faces& faces) {
    int most = 0;
    for (const int face : faces) most = std::max(most, countOf(faces, face));
    return most;
}

bool hasGroupOf(const Faces& faces, int size) {
    return std::ranges::any_of(faces, [&](int face) { return countOf(faces, face) == size; });
}

bool isRun(const Faces& faces) {
    const auto [lowest, highest] = std::ranges::minmax(faces);
    // Five different faces with a spread of 4 must be consecutive: 2 to 6 gives 6 - 2 = 4, but 1,
    // 2, 3, 4, 6 gives 5.
    return mostAlike(faces) == 1 && highest - lowest == kDice - 1;
}

int ScoreManager::CalculateScore(const Faces& dice, std::string_view scoreCase) {
    for (int face = 1; face <= kFaces; ++face) {
        if (scoreCase == scoreCategories[face - 1]) return face * countOf(dice, face);
    }
    const int sum = std::accumulate(dice.begin(), dice.end(), 0);
    const int alike = mostAlike(dice);
    if (scoreCase == "threeOfAKind" && alike >= 3) return sum;
    if (scoreCase == "fourOfAKind" && alike >= 4) return sum;
    // The pair must be exactly two, so 3, 3, 3, 5, 5 scores 25 and five alike scores 0.
    if (scoreCase == "3and2OfAKind" && alike >= 3 && hasGroupOf(dice, 2)) return kFullHousePoints;
    if (scoreCase == "sequence" && isRun(dice)) return kRunPoints;
    if (scoreCase == "allSame" && alike == kDice) return kAllSamePoints;
    return 0;
}

} // namespace vantorel::Yazzy
