/*
 * Starts a match from the menu and keeps the choice of opponent in static fields, which outlast
 * the change of scene, so that the play scene can read them while it is being built.
 */
#pragma once

#include "shell/shell.h"

namespace vantorel::Minigolf {

inline constexpr const char* kPlayScene = "GolfGame";

/// What the menu chose, for the play scene.
struct GolfStaticClass {
    static inline bool aiMode = false;
    /// 0, 1 or 2.
    static inline int aiDifficulty = 0;
};

class GolfMenuManager : public Component {
public:
    Ref<Slider> slider;

    static void NormalMode() {
        scene().load(kPlayScene);
        GolfStaticClass::aiMode = false;
    }
    void AiMode() {
        GolfStaticClass::aiMode = true;
        // The cast drops any fraction of the slider's value.
        GolfStaticClass::aiDifficulty = static_cast<int>(slider->value());
        scene().load(kPlayScene);
    }
    static void GotoMenu() { scene().load(kHub); }
};

} // namespace vantorel::Minigolf
