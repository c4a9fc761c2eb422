#pragma once

// The sounds that no instrument makes, synthesised.

#include "sounds/Wave.h"

namespace vc {

/// A loop of surf.
Wave Sea();
/// A loop of a small engine.
Wave Engine();
/// A rocket's bang and crackle; each `variant` from 1 to 3 is another.
Wave Firework(int variant);
/// A party popper.
Wave Flapper();

} // namespace vc
