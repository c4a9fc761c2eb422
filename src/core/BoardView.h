#pragma once

#include "core/BoardShortcuts.h"
#include "core/ViewBase.h"

namespace vc {

/// The base of the board scene's views.
class BoardView : public ViewBase, public BoardShortcuts {
public:
    using BoardShortcuts::Root;
};

} // namespace vc
