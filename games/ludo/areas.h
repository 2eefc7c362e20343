#pragma once

#include "games/ludo/turns.h"

namespace vantorel::ludo {

/// A trigger that counts each token once, however often a crowded square shifts it out and in.
class CountingArea : public Component {
public:
    void onStart() override {
        const Ref<Object> gamePlay = scene().find(kGamePlay);
        tokenManager = gamePlay->get<TokenManager>();
        turnManager = gamePlay->get<TurnManager>();
    }

    void onTriggerEnter(Collider& other) override {
        // A selection box reaches well beyond its token's square, and so does not count.
        Token* token = other.object().find<Token>();
        if (!token || token->selectionBox == &other) return;
        if (std::ranges::find(counted_, Ref<Token>(token)) != counted_.end()) return;
        counted_.emplace_back(token);
        count(token->type);
    }

protected:
    virtual void count(TokenType type) = 0;

    Ref<TokenManager> tokenManager;
    Ref<TurnManager> turnManager;

private:
    Tokens counted_;
};

/// Lies over a home column.
class trigger : public CountingArea {
    void count(TokenType type) override {
        logInfo("{}", nameOf(type));
        ++tokenManager->inhome[type];
    }
};

/// Lies over the finishing points.
class Finish_trigger : public CountingArea {
    void count(TokenType type) override {
        logInfo("Finish {}", nameOf(type));
        ++tokenManager->finish[type];
        tokenManager->select_winner(type);
        if (turnManager->lastDiceNum != kSix) turnManager->NextTurn();
    }
};

} // namespace vantorel::ludo
