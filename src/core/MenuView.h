#pragma once

#include "core/MenuShortcuts.h"
#include "core/ViewBase.h"

namespace vc {

/// The base of the menu windows' views.
class MenuView : public ViewBase, public MenuShortcuts {
public:
    using MenuShortcuts::Root;
};

} // namespace vc
