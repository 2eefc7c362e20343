/*
 * Keeps the first Gamestart alive across scene loads and destroys a later one, so that one menu
 * choice reaches the match.
 */
#include "games/conquest/menus.h"

namespace vantorel::conquest {

void Gamestart::onStart() {
    if (instance && instance.get() != this) {
        destroy(object());
        return;
    }
    claim(instance, *this);
    object().keepAcrossLoads();
}

void Gamestart::AIplay(const Slider& slider) {
    AI = true;
    const float level = slider.value();
    for (const int choice : {0, 1, 2}) {
        // A value between the steps, such as 1.5, leaves mode as it was.
        if (level == static_cast<float>(choice)) mode = choice;
    }
}

void Gamestart::Gotmenu() {
    destroy(object());
    scene().load(kHub);
}

} // namespace vantorel::conquest
