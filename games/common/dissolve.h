#pragma once

#include "engine/engine.h"

namespace vantorel {

/// Change an object's scale, or its opacity, at an even rate. Unlike a tween, they end with the
/// routine that awaits them.
Routine scaleEvenly(Ref<Object> object, Vec2 from, Vec2 to, float duration);
Routine fadeEvenly(Ref<Object> object, float from, float to, float duration);

/// A turn banner grows, stays for a second and fades. Then it is made ready again, unseen.
Routine DissolveAnimation(Ref<Object> banner);

} // namespace vantorel
