#pragma once

#include "shell/shell.h"

// What stands on the field.
namespace vantorel::soccer {

/// Five discs with this tag, lined up to run out.
void addTeam(Scene& scene, Tag tag);

void addBall(Scene& scene);

/// The circle and the arrow that show a flick, and the markers that they are worked out from.
void addAim(Scene& scene);

void buildGoalBanner(Object& banner);

} // namespace vantorel::soccer
