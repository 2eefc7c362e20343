#pragma once

#include "games/conquest/game.h"
#include "shell/shell.h"

namespace vantorel::conquest {

inline constexpr const char* kPlayScene = "Conquora";

/// The menu's choice, which goes along into the match: whether the computer plays blue, and how
/// well. It lives until the match ends or is left.
class Gamestart : public Component {
public:
    static inline Ref<Gamestart> instance;

    bool AI = false;
    /// 0, 1 or 2: easy, medium or hard.
    int mode = 0;

    void Pvp() { scene().load(kPlayScene); }
    /// Blue is the computer, at the level on the slider.
    void AIplay(const Slider& slider);
    void Gotmenu();

    void onStart() override;
};

} // namespace vantorel::conquest
