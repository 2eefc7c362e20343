#pragma once

#include "shell/shell.h"

// The mode holder of table tennis and the tank battle, and the menu that fills it in.
namespace vantorel {

inline constexpr const char* kTableTennisScene = "MainGame_TableTenies";

enum class AIDifficulty : std::int32_t { Easy, Normal, Hard };

struct ModeChoice {
    AIDifficulty selectedDifficulty = AIDifficulty::Easy;
    /// The computer plays blue.
    bool AI = false;
};

/// Carries the mode and the level from a menu into its match, which destroys it. Put it on an
/// object of its own.
class AIchecking : public With<ModeChoice> {
public:
    static inline Ref<AIchecking> instance;

    /// Starts a match of table tennis.
    static void SetAI(bool isAI);
    static void LoadScence(std::string_view name) { scene().load(name); }
    /// Back to the hub, with no advertisement and no holder.
    static void GoToMenu();

    void onCreate() override;
};

/// Shows the level slider, and hands its value to the holder.
class Manager : public Component {
public:
    Ref<Object> sliderObject;

    void StartAI() { sliderObject->setActive(true); }
    void OnSliderValueChanged(float value);
};

/// Tells the manager of each change of the slider on its object.
class SliderController : public Component {
public:
    explicit SliderController(Manager& listener) : manager(listener) {}

    void OnSliderValueChanged(float value);

    void onStart() override;

private:
    Ref<Manager> manager;
    Ref<Slider> slider;
};

struct AICheckingMenu {
    /// One line.
    std::string howToPlay;
    Action twoPlayers;
    /// The level screen's "Play".
    Action play;
};

/// Fills the scene that is being built: the holder, the mode menu and the level screen.
void addAICheckingMenu(const Game& game, const AICheckingMenu& menu);

} // namespace vantorel
