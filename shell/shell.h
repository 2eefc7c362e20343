#pragma once

// All of the shell that a game uses, and the engine under it.
#include "engine/engine.h"
#include "services/ads.h"
#include "shell/audio/effects_volume.h"
#include "shell/audio/music_player.h"
#include "shell/audio/sounds.h"
#include "shell/hub/countdown.h"
#include "shell/hub/holders.h"
#include "shell/hub/return_to_hub.h"
#include "shell/ui/kit.h"
