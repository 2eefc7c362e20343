/*
 * Reacts to a piece whose collider enters a pocket's trigger, sorting it by tag into coin, queen
 * or striker. Each case first shows the drop, while the piece is still in place, and then takes
 * the piece out of play. The outcome for the turn is left as marks on the strikers, which they act
 * on when the shot is reset. The match's RedDroped flag links one drop to the next: while it is
 * set, a coin that falls covers the queen.
 */
#include "games/carrom/pocket.h"

#include "games/carrom/match.h"

namespace vantorel::CarromGameAI {
namespace {

constexpr double kSinkSeconds = 0.35;
constexpr double kWordsSeconds = 1.4;

/// A likeness of `piece` slips into the hole, the piece itself being out of play at once.
void sink(const Object& piece, Object& pocket) {
    // The likeness hangs from the pocket, not from the piece, so it outlives the piece's
    // deactivation. It lacks the piece's scale, which is therefore multiplied into its size.
    Object& likeness = pocket.child({.at = pocket.toLocal(piece.position()),
                                     .size = piece.size() * piece.scale(),
                                     .angle = piece.angle()});
    likeness.add<Sprite>({.picture = piece.get<Sprite>().picture});
    // Takes half the time, so the likeness is centred in the hole before it has faded.
    moveLocalTo(likeness, {}, kSinkSeconds / 2);
    scaleTo(likeness, 0.6f, kSinkSeconds);
    fadeTo(likeness, 0, kSinkSeconds).ease(ease::inQuad);
    destroy(likeness, kSinkSeconds);
}

/// Words drift from the pocket towards the middle of the board.
void callOut(Object& pocket, std::string words, Colour colour, Side reader) {
    const Vec2 inwards = normalized(kCentre - pocket.position());
    Object& call = pocket.child({.at = inwards * 0.4f, .angle = uprightFor(reader), .order = 5});
    call.add<Label>({.text = std::move(words), .size = 0.32f, .colour = colour, .outline = 0.03f});
    moveLocalTo(call, inwards * 0.9f, kWordsSeconds);
    // Waits 1.05 s and fades for 0.35 s, ending just as the words are destroyed at 1.4 s.
    fadeTo(call, 0, kWordsSeconds / 4).delay(kWordsSeconds * 3 / 4);
    destroy(call, kWordsSeconds);
}

} // namespace

void pocket_CaromGame::onTriggerEnter(Collider& other) {
    Object& piece = other.object();
    for (const Side colour : {kWhiteSide, kBlackSide}) {
        if (piece.tag == coinTagOf(colour)) takeCoin(piece, colour);
    }
    if (piece.tag == kQueenTag) takeQueen(piece);
    if (piece.tag == kStrikerTag) takeStriker(piece.get<StrikerControl_CaromGame>());
}

void pocket_CaromGame::takeCoin(Object& coin, Side colour) {
    // Read before coverQueen is called, so that the points shown and the cover rest on the same
    // answer.
    const bool covers = match().RedDroped;
    const int points = match().kCoinPoints + (covers ? match().kCoverPoints : 0);
    showDrop(coin, fmt::format("+{}", points), colourOf(colour));
    match().countCoins(colour);
    coin.get<Token_Manager_CaromGame>().SetEvent(coin.tag);
    // A coin of the other colour still counts for that colour, but earns the shooter nothing.
    if (match().shooter->side() == colour) match().shooter->keepTurn();
    if (covers) match().coverQueen(colour);
}

void pocket_CaromGame::takeQueen(Object& queen) {
    showDrop(queen, "Queen!", kSun);
    queen.get<Token_Manager_CaromGame>().SetEvent(kQueenTag);
    for (const auto& striker : {WhiteStriker, BlackStriker}) {
        striker->keepTurn();
        // The count of shots taken since the queen fell starts afresh, so the reset after this
        // shot leaves her down and the next shot is the one that must cover her.
        striker->RedDropedTurn = 0;
    }
    match().RedDroped = true;
}

void pocket_CaromGame::takeStriker(StrikerControl_CaromGame& striker) {
    // The mark stays until ResetStriker, so one fall is penalised once.
    if (std::exchange(striker.strickedFall, true)) return;
    logInfo("Striker Fall");
    showDrop(striker.object(), "Foul", kCream);
    striker.needtoSwitch = true;
    match().penalise(striker.side());
    // Comes last, because switching the striker off hands the turn to the opponent through its
    // onDisable.
    striker.object().setActive(false);
}

void pocket_CaromGame::showDrop(const Object& piece, std::string words, Colour colour) {
    Pocketssource->clip = random().pick(AudioSound);
    Pocketssource->play();
    sink(piece, object());
    callOut(object(), std::move(words), colour,
            BlackStriker->Bot ? kWhiteSide : match().shooter->side());
}

} // namespace vantorel::CarromGameAI
