#pragma once

#include "engine/audio/sound.h"

namespace vantorel {

/// Sixteen calm bars in F major, as a loop.
const Sound& hubMusic();

} // namespace vantorel
