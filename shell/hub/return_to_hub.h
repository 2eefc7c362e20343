#pragma once

#include "engine/engine.h"

namespace vantorel {

/// The hub's build index.
inline constexpr int kHub = 0;

/// The way back at the end of a match or from an exit button: loads the hub, hides the banner and
/// asks for a full-screen advertisement. The game's scene lasts to the end of the frame, so it can
/// destroy its holders afterwards. A second call in that frame asks for no second advertisement.
void ReturnToHub();

/// Handlers for buttons that lead to the hub.
class BackToHome : public Component {
public:
    static void Home() { ReturnToHub(); }
    static void HomeNoAds() { scene().load(kHub); }
};

} // namespace vantorel
