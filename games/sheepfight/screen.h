#pragma once

#include "games/sheepfight/controller.h"

namespace vantorel::sheepfight {

struct ScreenValues {
    /// Fill with each side's score.
    Ref<Sprite> whiteBar;
    Ref<Sprite> blackBar;
    Ref<Label> wScore;
    Ref<Label> bScore;
    Ref<Label> localPlayer;
    Ref<Label> otherPlayer;
    Ref<Button> resetButton;
    Ref<Button> quitButton;
    Ref<Object> gameOverPanel;
    Ref<Object> winText;
    Ref<Object> loseText;
    Ref<GameController_SheepFight> controller;
    Ref<Object> txConfirmPanel;
    /// Plays the result when it is enabled.
    Ref<AudioSource> audioSource;
};

/// The scores, the end of the match, the way out, and the computer's sends.
class GameUI_SheepFight : public With<ScreenValues>, public IListener {
public:
    /// A full bar.
    float maxScore = 30;

    void UpdateScore();
    /// Announces the result, once, and leaves for the hub 2 s later.
    void GameOver(bool isWon);
    void ExitGame();
    /// Back to the lobby, with full scores and no advertisement.
    void ResetGame();
    void QuitGame();
    void StartGame();
    static void Enable(const Ref<Object>& object) {
        if (object) object->setActive(true);
    }
    static void Disable(const Ref<Object>& object) {
        if (object) object->setActive(false);
    }
    /// Waits `time`, then sends the computer's sheep of kind `sheepIndex` into the lane that its
    /// level chooses.
    Routine SendBot(int sheepIndex, float time);

    /// The result, once there is one: white won.
    std::optional<bool> result() const { return result_; }

    void OnEvent(EVENT_TYPE eventType, Component& sender, std::any param) override;

    void onStart() override;
    void onFrame() override { UpdateScore(); }

private:
    /// Starts the one way back to the hub, which the end of the match and the exit share.
    void leave(float delay);
    Routine LoadLevelAfterDelay(float delay);
    /// At Normal and Hard, after the wait: by what is on the field, or at random.
    int chooseLane();

    std::optional<bool> result_;
    bool leaving_ = false;
};

/// A slow spin, for the rays behind the result.
class EndGameEffect_SheepFight : public Component {
public:
    void onFrame() override;
};

struct BackgroundValues {
    /// Its collider gives the background's size.
    Ref<Object> background;
};

/// Stretches the background over the camera's view.
class BackgroundScaling_SheepFight : public With<BackgroundValues> {
public:
    void onStart() override;
};

} // namespace vantorel::sheepfight
