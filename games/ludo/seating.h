#pragma once

#include "shell/shell.h"

namespace vantorel::ludo {

/// The four colours, clockwise round the board.
enum class TokenType { Blue, Red, Green, Yellow };
enum class TokenPlayer { Human, Computer };

inline constexpr int kColourCount = 4;
inline constexpr int kTokensPerColour = 4;
inline constexpr std::array kColours{TokenType::Blue, TokenType::Red, TokenType::Green,
                                     TokenType::Yellow};

/// One `T` for each colour.
template <class T>
struct PerColour : std::array<T, kColourCount> {
    T& operator[](TokenType type) { return this->at(static_cast<std::size_t>(type)); }
    const T& operator[](TokenType type) const { return this->at(static_cast<std::size_t>(type)); }
};

inline std::string nameOf(TokenType type) {
    return PerColour<const char*>{{"Blue", "Red", "Green", "Yellow"}}[type];
}

inline std::string winTextOf(TokenType type) {
    return PerColour<const char*>{{"BLUE WIN", "RED WIN", "GREEN WIN", "YELLOW WIN"}}[type];
}

inline Colour colourOf(TokenType type) {
    return PerColour<Colour>{{kBlue, kRed, kGreen, kSun}}[type];
}

/// The colour that sits `places` further on, clockwise.
constexpr TokenType clockwiseFrom(TokenType type, int places) {
    return static_cast<TokenType>((static_cast<int>(type) + places) % kColourCount);
}

/// Carries the seating from the menu into the match. Put it on an object of its own.
class GameMaster : public Component {
public:
    static inline Ref<GameMaster> instance;

    /// The colours in the order of play, and who plays each.
    std::vector<TokenType> SelectedTokens;
    std::vector<TokenPlayer> SelectedTokenPlayers;

    /// A person takes `first`, and `others` the seats after it. Two sides sit opposite each other.
    void seat(TokenType first, int sides, TokenPlayer others) {
        SelectedTokens = {first};
        SelectedTokenPlayers = {TokenPlayer::Human};
        for (int seat = 1; seat < sides; ++seat) {
            SelectedTokens.push_back(clockwiseFrom(first, sides == 2 ? 2 : seat));
            SelectedTokenPlayers.push_back(others);
        }
    }

    /// Nothing for a colour that is not seated.
    std::optional<TokenPlayer> playerOf(TokenType type) const {
        const auto seat = std::ranges::find(SelectedTokens, type);
        if (seat == SelectedTokens.end()) return std::nullopt;
        return SelectedTokenPlayers.at(seat - SelectedTokens.begin());
    }

    void onCreate() override {
        if (claim(instance, *this)) object().keepAcrossLoads();
    }
    void onStart() override {
        SelectedTokens.assign(kColours.begin(), kColours.end());
        SelectedTokenPlayers.assign(kColourCount, TokenPlayer::Computer);
    }
};

} // namespace vantorel::ludo
