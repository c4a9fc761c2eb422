#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Stores what a purchase grants while the board is open, where the menu's market and offers are not there to do it.
class BoardPurchases : public BoardBehaviour {
public:
    void HandleOnAction(const GameEventArgs& e) override;
};

} // namespace vc
