#pragma once

#include "engine/audio/audio.h"

namespace vantorel::soccer {

extern const Sound kKickSound;
extern const Sound kPostSound;
extern const Sound kKickOffWhistle;
extern const Sound kFinalWhistle;
/// The stadium's horn at a goal, and two ways for the crowd to greet it.
extern const Sound kGoalHorn;
extern const Sound kRoar;
extern const Sound kCheer;
/// What the crowd does in between.
extern const Sound kClapping;
extern const Sound kSinging;

/// Plays `clip` on the object's source, unless that is still playing.
inline void playUnlessBusy(const Object& object, const Sound& clip) {
    auto& source = object.get<AudioSource>();
    source.clip = &clip;
    if (!source.playing()) source.play();
}

} // namespace vantorel::soccer
