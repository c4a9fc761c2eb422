#pragma once

// Finds what a tap on the 3D board means. It tests boxes, not meshes, so it needs no window.

#include "engine/physics/Ray.h"

namespace vc::BoardRaycaster {

/// Clicks the first token or mark that the ray meets.
void Click(const Ray& ray);

} // namespace vc::BoardRaycaster
