#pragma once

// The long loops. Each ends exactly where it can begin again.

#include "sounds/Score.h"

namespace vc {

/// A bright island tune for steel drum and marimba.
Score MenuMusic();
/// A slow one that stays in the background: its tunes pass from one instrument to the next, with rests between.
Score BoardMusic();
Score BirdSong();

} // namespace vc
