#pragma once

#include "games/common/ai_checking.h"

namespace vantorel::tabletennis {

/// The handler of the level screen's "Play".
class PlayButton : public Component {
public:
    static void OnPlayButtonClicked() { AIchecking::SetAI(true); }
};

} // namespace vantorel::tabletennis
