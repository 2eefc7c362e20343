#pragma once

#include <array>
#include <string_view>

namespace vantorel::Yazzy {

inline constexpr int kDice = 5;
inline constexpr int kFaces = 6;
inline constexpr int kRollsATurn = 3;
inline constexpr int kCategories = 11;
/// Each side fills every category once.
inline constexpr int kEntries = 2 * kCategories;

/// What the dice show, each from 1 to 6.
using Faces = std::array<int, kDice>;

/// How many dice show `face`.
int countOf(const Faces& faces, int face);
/// The most dice that show one face.
int mostAlike(const Faces& faces);
/// Whether some face shows on `size` dice, no more and no fewer.
bool hasGroupOf(const Faces& faces, int size);
/// 1 to 5 or 2 to 6, in any order.
bool isRun(const Faces& faces);

/// There is no bonus, no chance and no small straight.
struct ScoreManager {
    /// In the order of each side's buttons.
    static constexpr std::array<std::string_view, kCategories> scoreCategories{
        "1",        "2",      "3", "4", "5", "6", "threeOfAKind", "fourOfAKind", "3and2OfAKind",
        "sequence", "allSame"};

    static int CalculateScore(const Faces& dice, std::string_view scoreCase);
};

} // namespace vantorel::Yazzy
