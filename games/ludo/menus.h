#pragma once

#include "games/ludo/seating.h"

namespace vantorel::ludo {

inline constexpr const char* kPlayScene = "GamePlay_ludo";
inline constexpr const char* kRankingScene = "SingleBoard";

/// Toggles that each stand for a value. Every change is reported, and the toggle that comes on
/// reports last.
template <class Value>
class RadioGroup : public Toggle::Group {
public:
    std::vector<std::pair<Ref<Toggle>, Value>> toggles;
    Signal<Value> selected;

    void onStart() override {
        for (const auto& [toggle, value] : toggles) {
            toggle->changed.connect(*this, [this, own = value](bool) { selected.emit(own); });
        }
    }
};

struct TokensRadioGroup : RadioGroup<TokenType> {
    void CallTokenSelected(TokenType type) const { selected.emit(type); }
};

struct PlayerCountRadioGroup : RadioGroup<int> {
    void CallPlayerCountSelected(int count) const { selected.emit(count); }
};

/// Asks a question on its own object, which it shows and hides.
class QuestionDialog : public Component {
public:
    explicit QuestionDialog(Label& message) : textMsg(message) {}

    /// Either action may be empty.
    void ShowDialog(std::string msg, Action yesCallback, Action noCallback);
    void Yes() { answer(onYesCallback); }
    void No() { answer(onNoCallback); }

private:
    void answer(Action callback);

    Action onYesCallback;
    Action onNoCallback;
    Ref<Label> textMsg;
};

struct CountDownPanels {
    /// The countdown and its two pictures.
    Ref<Object> panel;
    Ref<Object> img1;
    Ref<Object> img2;
    /// The menu.
    Ref<Object> panel2;
};

/// Swaps the menu for the countdown once a mode has been chosen.
class StartGameCountDown_Ludo : public With<CountDownPanels> {
public:
    void VsAI() { showCountdown(true); }
    void VsPlayer() { showCountdown(true); }

    void onStart() override { showCountdown(false); }

private:
    void showCountdown(bool shown) const;
};

class SingleBoard : public Component {
public:
    /// The ranking board plays the match that the `GameMaster` holds.
    static void LoadSingleBoard() { scene().load(kRankingScene); }
};

struct MenuParts {
    /// The panel with the two mode buttons.
    Ref<Object> gamePlayPreference;
    Ref<QuestionDialog> quitDialog;
    Ref<TokensRadioGroup> tokensRadioGroup;
    Ref<PlayerCountRadioGroup> playerCountRadioGroup;
    /// True for the ranking board.
    Ref<RadioGroup<bool>> boardRadioGroup;
};

/// Gathers the choices, and seats the sides when the countdown ends.
class MainMenuUIManager : public With<MenuParts> {
public:
    int playerCount = 2;
    TokenType selectedToken = TokenType::Blue;
    bool ranksEveryone = false;

    void OnVSComputer() { gamePlayPreference->setActive(true); }
    void closePreference() { gamePlayPreference->setActive(false); }
    void VsAI() { vsAi = true; }
    void VsP() { vsP = true; }
    void OnPlay() const { startMatch(TokenPlayer::Computer); }
    void OnPlaywithhuman() const { startMatch(TokenPlayer::Human); }
    static void GoTOBack(const std::string& loadscene) { scene().load(loadscene); }
    static void BackToGameSelection();

    void onStart() override;
    void onFrame() override;

private:
    void startMatch(TokenPlayer others) const;
    void onBackKey();

    bool vsAi = false;
    bool vsP = false;
};

/// Builds the menu's scene.
void buildMenu(Scene& scene);

} // namespace vantorel::ludo
