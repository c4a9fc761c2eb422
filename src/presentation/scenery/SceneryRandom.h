#pragma once

#include "engine/Application.h"

namespace vc {

/// The scenery's own random source. Scenery runs only where it is drawn, so drawing from the game's source would
/// make a seed play another game with a window than without.
inline Random& SceneryRandom() {
    struct Source {
        Random random{1};
    };
    return App().State<Source>().random;
}

} // namespace vc
