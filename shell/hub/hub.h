#pragma once

#include "engine/engine.h"

namespace vantorel {

/// Starts the hub, and leads from it into the games.
class Scenemanage : public Component {
public:
    bool disableAllLogs = true;

    /// The first scene of the game last opened from the hub.
    static inline std::string lastOpened;

    static void LoadScene(std::string_view sceneName) {
        lastOpened = sceneName;
        scene().load(sceneName);
    }

    void onStart() override;
};

namespace hub {

struct UIManagerOptions {
    Ref<ScrollBar> scrollBar;
    Ref<Object> privacyPanel;
};

/// Remembers where the list was, and whether the privacy notice has been read.
class UIManager : public With<UIManagerOptions> {
public:
    void LoadScrollValue();
    void SetScrollValue(float newValue);
    void SaveScrollValue();
    void CheckPanel();
    void ClosePanel();
    void AppClose() { SetScrollValue(1); }

    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};

} // namespace hub
} // namespace vantorel
