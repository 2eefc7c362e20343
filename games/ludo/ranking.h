#pragma once

#include "games/ludo/seating.h"

// The board on which play goes on until every side has a place.
namespace vantorel::ludo {

struct PlayerTuple {
    TokenType color = TokenType::Blue;
    std::string name;
};

struct RankingOptions {
    /// A row for each place, with its name and its token.
    std::array<Ref<Object>, kColourCount> position;
    std::array<Ref<Label>, kColourCount> playerNames;
    std::array<Ref<Sprite>, kColourCount> playerTokens;
    /// Announce the first place.
    Ref<Label> headline;
    Ref<Shape> headlineCard;
};

/// The ranking table. Activate its object once everybody is in it.
class GameWinSingleBoard : public With<RankingOptions> {
public:
    /// In the order of finishing.
    std::vector<PlayerTuple> players;

    /// A colour that is listed already keeps its place.
    void AddWinner(TokenType color, std::string text) {
        if (std::ranges::count(players, color, &PlayerTuple::color) == 0) {
            players.push_back({color, std::move(text)});
        }
    }
    int GetWinnerCount() const { return static_cast<int>(players.size()); }

    void onEnable() override {
        for (std::size_t place = 0; place < players.size(); ++place) {
            position[place]->setActive(true);
            playerNames[place]->text = players[place].name;
            playerTokens[place]->picture = painted("ludo/token", colourOf(players[place].color));
        }
        headline->text = winTextOf(players.at(0).color);
        headlineCard->colour = colourOf(players.at(0).color);
    }
    void onDisable() override {
        for (const Ref<Object>& row : position) row->setActive(false);
    }
};

/// The players' names, which they may change at any time.
class SingleBoardNameChange : public Component {
public:
    PerColour<Ref<TextField>> inputField;

    /// A name that has been rubbed out is replaced by the colour's.
    std::string playerName(TokenType type) const {
        return inputField[type]->text.empty() ? nameOf(type) : inputField[type]->text;
    }

    void onStart() override {
        constexpr PerColour<const char*> kDefaultNames{{"Sky", "Ruby", "Clover", "Sunny"}};
        for (const TokenType type : kColours) inputField[type]->text = kDefaultNames[type];
    }
};

} // namespace vantorel::ludo
