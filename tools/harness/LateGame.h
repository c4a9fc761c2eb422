#pragma once

#include "rules/save/BoardData.h"

namespace vc {

/// Four people far into a game, with Blue to roll: whole groups at every upgrade level, mortgages, a prisoner, and
/// every machine of the city running.
BoardData LateGame();

} // namespace vc
