#pragma once

#include "core/MenuShortcuts.h"
#include "core/network/BasePunBehaviour.h"

namespace vc {

/// The base of the menu scene's components that deal with the room service.
class MenuPunBehaviour : public BasePunBehaviour, public MenuShortcuts {
public:
    using MenuShortcuts::Root;
};

} // namespace vc
