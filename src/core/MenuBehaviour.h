#pragma once

#include "core/BaseBehaviour.h"
#include "core/MenuShortcuts.h"

namespace vc {

/// The base of the menu scene's components.
class MenuBehaviour : public BaseBehaviour, public MenuShortcuts {
public:
    using MenuShortcuts::Root;
};

} // namespace vc
