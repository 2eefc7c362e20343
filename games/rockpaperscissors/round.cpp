/*
 * Runs one round from the first count to the loading of the next scene. The start finds the score
 * holder, which outlasts the round, and launches the countdown, joined by the computer's choice
 * when there is one player. Button presses only store a choice; when the count runs out the
 * buttons are locked, Play decides and shows the result, and after a pause the play scene is
 * loaded anew with the round number raised. The holder reads that number and the points to end the
 * match.
 */
#include "games/rockpaperscissors/round.h"

#include "games/rockpaperscissors/menus.h"
#include "games/rockpaperscissors/sounds.h"

namespace vantorel::rockpaperscissors {
namespace {

constexpr float kLaterRoundWait = 0.5f;
constexpr double kNextRoundPause = 2;

} // namespace

void GameManager_RPC::onCreate() {
    if (!instance) instance = this;
    timerIsRunning = true;
}

void GameManager_RPC::onStart() {
    // This must come before the routines start, since both read the round number from the holder.
    score = scene().findTagged(kScoreTag)->get<ScoreRound_RPC>();
    Redsprite = Redhand->get<Sprite>();
    Bluesprite = Bluehand->get<Sprite>();
    if (MainMenu_RPC::AI_mode) {
        // The computer's buttons are its own from the start.
        for (const Choice each : kChoices) buttonOf(Side::Blue, each).interactable = false;
        start(ComputerChoice());
    }
    start(CountDown());
}

void GameManager_RPC::Player1Input(Choice choice) {
    Player1Choice = choice;
    if (!MainMenu_RPC::AI_mode) return;
    // All three buttons are repainted, so changing from rock to paper also clears rock.
    for (const Choice each : kChoices) {
        buttonOf(Side::Red, each).object().get<Sprite>().picture =
            each == choice ? _RedSelectedSprite : defaultButtonSprite;
    }
}

void GameManager_RPC::SetButtonState(bool interactable) {
    for (const Ref<Button>& button : PlayerButtons) button->interactable = interactable;
}

Routine GameManager_RPC::ComputerChoice() {
    // From the second round on the computer chooses without a pause, as the whole count is over in
    // about 3 seconds.
    if (score->Current_Round > 1) AI_wait = 0;
    co_await seconds(AI_wait);
    for (const Choice each : kChoices) buttonOf(Side::Blue, each).interactable = false;
    // The draw takes no account of Player1Choice, even if red has already pressed.
    Player2Choice = kChoices[random().below(static_cast<int>(kChoices.size()))];
}

Routine GameManager_RPC::CountDown() {
    if (score->Current_Round > 1) roundwaitime = kLaterRoundWait;
    Timertext->text.clear();
    co_await seconds(roundwaitime);
    // The two names differ by a letter and must match the triggers that the scene gives to each
    // hand's animator.
    Red_Anim->setTrigger("HandSwingg");
    Blue_Anim->setTrigger("HandSwing");
    // With timeLeft at 5 and half a second per count, the numbers 4, 3, 2 and 1 appear, and the
    // fifth wait ends the loop at 0 without showing it. That takes 2.5 seconds after the hands
    // begin to swing.
    for (;;) {
        co_await seconds(countwaitime);
        timeLeft -= 1;
        if (timeLeft < 1) break;
        Timertext->text = fmt::format("{:.0f}", timeLeft);
        audioSource->playOnce(kCountSound);
    }
    Timertext->text.clear();
    timerIsRunning = false;
    // Locking the buttons before the round is decided keeps a late press from altering a choice
    // already shown.
    SetButtonState(false);
    Play(Player1Choice, Player2Choice);
    co_await NextRound();
}

Routine GameManager_RPC::NextRound() {
    co_await seconds(kNextRoundPause);
    // An exit in this frame has asked for the hub, and must not be overruled.
    if (scene().leaving()) co_return;
    scene().load(kPlayScene);
    // The number lives on the holder, so it survives the load. After the sixth round it becomes 7,
    // from which a lead in points ends the match.
    ++score->Current_Round;
}

void GameManager_RPC::Play(Choice PlayerChoice1, Choice PlayerChoice2) {
    const Outcome outcome = decide(PlayerChoice1, PlayerChoice2);
    // Red's hand is a fist already.
    if (PlayerChoice1 != kNoChoice && PlayerChoice1 != kRock)
        Redsprite->picture = handPicture(PlayerChoice1, Side::Red);
    if (PlayerChoice2 != kNoChoice) Bluesprite->picture = handPicture(PlayerChoice2, Side::Blue);
    if (PlayerChoice1 != kNoChoice)
        buttonOf(Side::Red, PlayerChoice1).object().get<Sprite>().picture = _RedSelectedSprite;
    if (PlayerChoice2 != kNoChoice)
        buttonOf(Side::Blue, PlayerChoice2).object().get<Sprite>().picture = _BlueSelectedSprite;

    switch (outcome) {
    case Outcome::RedWins:
        Red_Anim->setTrigger("Forward");
        Blue_Anim->setTrigger("Shrink");
        score->AddP1Score(1);
        break;
    case Outcome::BlueWins:
        Blue_Anim->setTrigger("Forward");
        Red_Anim->setTrigger("Shrink");
        score->AddP2Score(1);
        break;
    case Outcome::Tie:
        Red_Anim->setTrigger("Stop");
        Blue_Anim->setTrigger("Stop");
        Splash->setTrigger("Splash");
        break;
    case Outcome::NeitherChose:
        Red_Anim->setTrigger("Shrink");
        Blue_Anim->setTrigger("Shrink");
        break;
    }
    setOutMarkers(outcome, {PlayerChoice1, PlayerChoice2});
    playSound(outcome);
}

// Only the chosen button of a side that did not lose stays in.
void GameManager_RPC::setOutMarkers(Outcome outcome, std::array<Choice, 2> chosen) const {
    for (const Side side : {Side::Red, Side::Blue}) {
        const Choice own = chosen[side == Side::Red ? 0 : 1];
        const bool lost = outcome == (side == Side::Red ? Outcome::BlueWins : Outcome::RedWins);
        for (const Choice each : kChoices) {
            // If red's rock beats blue's scissors, only red's rock stays unmarked. A tie leaves
            // one button on each side, and when neither side chose, kNoChoice matches no button
            // and all six are marked.
            const bool stays = each == own && !lost;
            buttonOf(side, each).object().childAt(1).setActive(!stays);
        }
    }
}

// Whatever is not rock or paper comes out as scissors, so callers rule out kNoChoice first.
std::string GameManager_RPC::handPicture(Choice choice, Side side) const {
    const std::string& picture = choice == kRock ? Rock : choice == kPaper ? Paper : Scissor;
    return painted(picture, colourOf(side));
}

// A won round adds no sound here, because the holder plays one when it adds the point.
void GameManager_RPC::playSound(Outcome outcome) const {
    audioSource->playOnce(kShowSound);
    if (outcome == Outcome::Tie) audioSource->playOnce(kTieSound);
    if (outcome == Outcome::NeitherChose) audioSource->playOnce(sounds::kMiss);
}

} // namespace vantorel::rockpaperscissors
