#pragma once

#include "core/BaseBehaviour.h"
#include "core/BoardShortcuts.h"

namespace vc {

/// The base of the board scene's components.
class BoardBehaviour : public BaseBehaviour, public BoardShortcuts {
public:
    using BoardShortcuts::Root;
};

} // namespace vc
