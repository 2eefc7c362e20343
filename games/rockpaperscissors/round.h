#pragma once

#include "games/rockpaperscissors/match.h"
#include "games/rockpaperscissors/rules.h"

namespace vantorel::rockpaperscissors {

/// The six buttons: red's rock, paper and scissors, then blue's.
inline constexpr int kButtons = 6;

struct RoundTable {
    Ref<Label> Timertext;
    /// Whole counts, shown from one below this down to 1.
    float timeLeft = 5;
    /// Seconds per count.
    float countwaitime = 0.5f;
    /// Before the hands swing: longer in the first round, while the players find their buttons.
    float roundwaitime = 3;
    /// The computer's pause before its choice in the first round.
    float AI_wait = 3;
    /// Each has its hand on child 0 and its out marker on child 1, which shows on a button that
    /// did not win.
    std::array<Ref<Button>, kButtons> PlayerButtons;
    /// The looks of a button, as picture names.
    std::string defaultButtonSprite;
    std::string _RedSelectedSprite;
    std::string _BlueSelectedSprite;
    /// The hands, as pictures whose sleeve takes the side's colour.
    std::string Rock;
    std::string Paper;
    std::string Scissor;
    /// Both start as rock.
    Ref<Object> Redhand;
    Ref<Object> Bluehand;
    Ref<Animator> Red_Anim;
    Ref<Animator> Blue_Anim;
    /// Bursts between the hands on a tie.
    Ref<Animator> Splash;
    Ref<AudioSource> audioSource;
};

/// One round: both sides choose while the hands swing to a count, then the hands show and the
/// winner scores. Each round's scene brings its own.
class GameManager_RPC : public With<RoundTable> {
public:
    static inline Ref<GameManager_RPC> instance;

    /// Until the count has run out: a side may press again to change its mind meanwhile.
    bool timerIsRunning = false;
    Choice Player1Choice = kNoChoice;
    Choice Player2Choice = kNoChoice;
    Ref<Sprite> Redsprite;
    Ref<Sprite> Bluesprite;
    Ref<ScoreRound_RPC> score;

    void Player1InputRock() { Player1Input(kRock); }
    void Player1InputPaper() { Player1Input(kPaper); }
    void Player1InputScissor() { Player1Input(kScissors); }
    void Player2InputRock() { Player2Input(kRock); }
    void Player2InputPaper() { Player2Input(kPaper); }
    void Player2InputScissors() { Player2Input(kScissors); }

    void SetButtonState(bool interactable);
    /// Decides the round and shows it.
    void Play(Choice PlayerChoice1, Choice PlayerChoice2);

    /// The button of a side's choice.
    Button& buttonOf(Side side, Choice choice) const {
        return *PlayerButtons[(side == Side::Red ? 0 : 3) + indexOf(choice)];
    }

    void onCreate() override;
    void onStart() override;

private:
    /// Against the computer red's choice shows on its buttons; between two people it must not.
    void Player1Input(Choice choice);
    void Player2Input(Choice choice) { Player2Choice = choice; }
    /// `chosen` is red's, then blue's.
    void setOutMarkers(Outcome outcome, std::array<Choice, 2> chosen) const;
    std::string handPicture(Choice choice, Side side) const;
    void playSound(Outcome outcome) const;

    Routine ComputerChoice();
    Routine CountDown();
    Routine NextRound();
};

} // namespace vantorel::rockpaperscissors
