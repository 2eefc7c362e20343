#include "games/ludo/square.h"

#include "games/ludo/token.h"

namespace vantorel::ludo {
namespace {

constexpr float kShrinkPerToken = 1.0f / 6;
/// However great the crowd, each token can still be seen and tapped.
constexpr float kSmallestScale = 1.0f / 3;
constexpr float kSpreadPerScale = 1.0f / 5;

} // namespace

std::vector<Ref<Token>> Square::opponentsOf(TokenType type) const {
    std::vector<Ref<Token>> opponents = tokens;
    std::erase_if(opponents, [type](const Ref<Token>& token) { return token->type == type; });
    return opponents;
}

void Square::AddToken(Token& token) {
    tokens.emplace_back(token);
    ResizeTokens();
}

void Square::RemoveToken(Token& token) {
    std::erase(tokens, &token);
    ResizeTokens();
    token.object().setScale(1);
}

void Square::ResizeTokens() const {
    const int count = static_cast<int>(tokens.size());
    const float scale =
        count == 1 ? 1 : std::max(1 - static_cast<float>(count) * kShrinkPerToken, kSmallestScale);
    for (const Ref<Token>& token : tokens) token->object().setScale(scale);

    // An odd one out takes the middle. Of each three of the rest, one goes up the diagonal, one
    // goes down it and one stays where it is, and the next three go a step further out.
    const Vec2 middle = object().position();
    const int centred = count % 2;
    if (centred > 0) tokens.front()->object().setPosition(middle);
    for (int i = 0; i < count - centred; ++i) {
        const Vec2 offset{static_cast<float>(1 + i / 3) * scale * kSpreadPerScale};
        Object& token = tokens[centred + i]->object();
        if (i % 3 == 0) token.setPosition(middle + offset);
        if (i % 3 == 1) token.setPosition(middle - offset);
    }
}

} // namespace vantorel::ludo
