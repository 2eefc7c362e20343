/*
 * Rolls a colour's die and reports the result through DiceManager, which knows whose die is
 * active. A tap or a direct call starts the RollDice routine, which waits out the animation, draws
 * the number and emits it; the manager passes it on with the active colour.
 */
#include "games/ludo/dice.h"

namespace vantorel::ludo {
namespace {

constexpr int kMostRollsWithoutASix = 6;

} // namespace

void Dice_Ludo::onCreate() {
    animator = object().get<Animator>();
    _audioSource = object().get<AudioSource>();
    _boxCollider2D = object().get<Collider>();
}

void Dice_Ludo::ShowArrow() const {
    arrow->setActive(true);
    // RollDice turns the collider off again, so each tapped roll needs a ShowArrow before it.
    _boxCollider2D->setEnabled(true);
}

void Dice_Ludo::onPress(const Touch& /*touch*/) {
    if (enableUserInteraction) start(RollDice());
}

Routine Dice_Ludo::RollDice() {
    // A second call during the wait ends here, so one roll gives one result.
    if (std::exchange(rolling, true)) co_return;
    _audioSource->play();
    _boxCollider2D->setEnabled(false);
    animator->setTrigger("RollDice");
    animator->setInteger("DiceNum", 0);
    HideArrow();
    co_await seconds(kRollSeconds);
    // Cleared before the signal, so that a listener may start the next roll at once.
    rolling = false;
    const int result = draw();
    animator->setInteger("DiceNum", result);
    onDiceRolled.emit(result);
}

int Dice_Ludo::draw() {
    const int drawn = random().whole(minDiceNumber, maxDiceNumber);
    // After six rolls without a six the count is 6, so the seventh ignores the drawn number.
    const int result = lastsexcome >= kMostRollsWithoutASix ? kSix : drawn;
    lastsexcome = result == kSix ? 0 : lastsexcome + 1;
    return result;
}

void DiceManager::onStart() {
    for (const Ref<Object>& die : dices) {
        die->get<Dice_Ludo>().onDiceRolled.connect(*this, [this](int num) { DiceRolled(num); });
    }
    DeactivateAllDice();
}

void DiceManager::Init(const std::vector<TokenType>& selected) const {
    DeactivateAllDice();
    for (const TokenType type : selected) placeHolders[type]->setActive(true);
}

void DiceManager::ShowDice(TokenType type) {
    // The old die is hidden before the new one shows, so the same colour twice running still ends
    // up shown.
    setDieShown(std::exchange(activeDice, type), false);
    setDieShown(type, true);
}

void DiceManager::DeactivateAllDice() const {
    for (const TokenType type : kColours) {
        placeHolders[type]->setActive(false);
        setDieShown(type, false);
    }
}

void DiceManager::setDieShown(TokenType type, bool shown) const {
    dices[type]->setActive(shown);
    buttons[type]->setActive(shown);
}

} // namespace vantorel::ludo
