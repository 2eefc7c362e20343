#pragma once

#include "engine/engine.h"
#include "shell/ui/kit.h"

namespace vantorel::stickytongue {

struct TongueLookParts {
    /// The stretched tongue of a frog's shot controller.
    Ref<Object> tongue;
    /// Where the tongue leaves the frog.
    Ref<Object> mouth;
    /// The tongue's end, along its own y axis in its own units.
    float reach = 0;
    /// The outline and the pink of the tongue, in the world, and its round end.
    Ref<Line> edge;
    Ref<Line> fill;
    Ref<Object> end;
};

/// Draws a frog's tongue from its mouth to the end of the stretched tongue, while that is out and
/// beyond the mouth.
class TongueLook : public With<TongueLookParts> {
public:
    void onLateFrame() override;
};

/// While the frogs change places, says whose turn comes next, facing that side.
class TurnCue : public Component {
public:
    kit::TurnBanners banners;

    void onFrame() override;

private:
    bool opened_ = false;
};

/// At the end the fly, which the winner steered last, loops for joy, and the loser's frog shakes
/// its head.
class MatchEndLooks : public Component {
public:
    /// The fly's picture, which can spin while the fly itself keeps its heading.
    Ref<Object> flyLook;

    void onFrame() override;

private:
    bool playing_ = false;
    bool ended_ = false;
};

} // namespace vantorel::stickytongue
