#pragma once

#include "rules/dice/ThrowValues.h"

namespace vc {

/// A real throw that comes to rest on these faces, found by trying.
ThrowValues ThrowShowing(int first, int second);

/// Has the next roll of the current application's board show these faces, whoever makes it.
void PrepareRoll(int first, int second);

} // namespace vc
