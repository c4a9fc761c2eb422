#pragma once

#include "core/BoardShortcuts.h"
#include "engine/Object.h"

namespace vc {

/// The base of the board's model objects (squares, groups, cards, result rows), which are not components.
class BoardObject : public Object, public BoardShortcuts {};

} // namespace vc
