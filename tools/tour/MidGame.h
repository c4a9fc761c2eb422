#pragma once

#include "harness/BoardRig.h"

namespace vc {

/// Four people well into a game, with whole groups, upgrades and mortgages, and with names that are hard on a
/// layout. Blue is to move.
BoardData MidGame();

} // namespace vc
