#pragma once

#include "shell/shell.h"

namespace vantorel::trickycups {

class FinalResult_TrickyCups;

struct AnswerButtonSettings {
    /// Its row comes up from below the screen; otherwise down from above.
    bool GoDown = false;
};

/// One player's button for one slot. The rows slide into view when the buttons are made, and out
/// again at the end of the round. Its first child is its end mark.
class ClickButtonNumber_TrickyCups : public With<AnswerButtonSettings> {
public:
    Ref<Button> btn;
    /// The slot that it names.
    int buttonNumber = 0;
    Ref<FinalResult_TrickyCups> finalresult;
    /// 1 or 2.
    int playerid = 1;
    /// The plate whose colour shows a pick.
    Ref<Shape> btnImage;

    /// Its click: picks its slot for its player.
    void GetIndex();
    /// Slides it back out of view.
    void MovingAnimation();

    void onStart() override;

private:
    /// How far a row slides, up for one that `GoDown`.
    float slide() const;
};

} // namespace vantorel::trickycups
