#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

class Token;

/// A point of a path that tokens can share.
class Square : public Component {
public:
    explicit Square(bool safe = false) : isSafe(safe) {}

    /// No token is captured here.
    const bool isSafe;

    /// In the order of their arrival.
    const std::vector<Ref<Token>>& Tokens() const { return tokens; }
    /// Those of them that are not of this colour.
    std::vector<Ref<Token>> opponentsOf(TokenType type) const;

    void AddToken(Token& token);
    void RemoveToken(Token& token);
    /// Shrinks the occupants and spreads them along the diagonal, so that all can be seen.
    void ResizeTokens() const;

private:
    std::vector<Ref<Token>> tokens;
};

} // namespace vantorel::ludo
