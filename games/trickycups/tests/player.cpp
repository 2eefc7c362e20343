#include "tools/rig/player.h"

#include "games/trickycups/game.h"
#include "games/trickycups/match.h"
#include "games/trickycups/result.h"

namespace vantorel::trickycups {
namespace {

/// Each person sees which cup the coin stays under, and follows that cup with the eye through the
/// swaps. When it is swapped the eye may jump to the other cup, the more often the faster they
/// go. Once the time to answer runs, each taps after a moment's thought.
class CupWatcher : public Player {
public:
    using Player::Player;

    void act() override {
        Board_TrickyCups* board = scene().find<Board_TrickyCups>();
        if (!board || !board->startShuffle) {
            watching_ = false;
            return;
        }
        if (!watching_) beginWatching(*board);
        followSwaps(*board);
        if (!board->finalResult || !board->finalResult->TimerOn) return;

        thought_ += clock().realDelta();
        for (std::size_t seat = 0; seat < kSeats; ++seat) {
            if (seat == 1 && holder().isVsBOT) continue;
            if (answered_[seat] || thought_ < thinking_[seat]) continue;
            answered_[seat] = true;
            const auto& row = seat == 0 ? board->player1 : board->player2;
            const int slot = board->slotOf(*believed_[seat]);
            rig.tap(row.at(static_cast<std::size_t>(slot))->object());
            return;
        }
    }

private:
    static constexpr std::size_t kSeats = 2;
    /// The chance of keeping the eye on a swapped cup falls with the cups' speed.
    static constexpr float kSteadiest = 0.98f;
    static constexpr float kSteadinessLostPerSpeed = 0.01f;

    void beginWatching(const Board_TrickyCups& board) {
        watching_ = true;
        believed_.fill(board.correctAnswer.get());
        seen_ = board.coconuts;
        answered_ = {false, false};
        thinking_ = {dice.real(0.4f, 3.5f), dice.real(0.4f, 3.5f)};
        thought_ = 0;
    }

    void followSwaps(const Board_TrickyCups& board) {
        if (board.coconuts == seen_) return;
        std::vector<const Object*> swapped;
        for (std::size_t slot = 0; slot < seen_.size(); ++slot) {
            if (board.coconuts[slot] != seen_[slot]) swapped.push_back(seen_[slot].get());
        }
        seen_ = board.coconuts;
        if (swapped.size() != 2) return;
        const float speed = board.coconuts.front()->get<Cup>().speed;
        const float steadiness = kSteadiest - kSteadinessLostPerSpeed * speed;
        for (const Object*& believed : believed_) {
            const auto cup = std::ranges::find(swapped, believed);
            if (cup != swapped.end() && !dice.chance(steadiness))
                believed = swapped[cup == swapped.begin() ? 1 : 0];
        }
    }

    bool watching_ = false;
    std::array<const Object*, kSeats> believed_{};
    std::vector<Ref<Object>> seen_;
    std::array<bool, kSeats> answered_{};
    std::array<double, kSeats> thinking_{};
    double thought_ = 0;
};

const Enlisted<CupWatcher> kScript({.game = kGame.name, .limit = 900});

} // namespace
} // namespace vantorel::trickycups
