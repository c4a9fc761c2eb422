#pragma once

#include "core/log/ChangeableMessageLogView.h"

namespace vc {

/// The panel of the board's `GameLog`.
class GameLogView : public ChangeableMessageLogView {};

} // namespace vc
