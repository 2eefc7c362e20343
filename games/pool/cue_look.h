#pragma once

#include "games/pool/cue.h"

namespace vantorel::pool {

/// Builds the stick, the guide and the ring round the cue ball, and gives them to `cue`, which must
/// have its `whiteBall`.
void dressCue(Scene& scene, Pool_Snooker2D& cue);

} // namespace vantorel::pool
