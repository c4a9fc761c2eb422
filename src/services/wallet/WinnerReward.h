#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Asks the wallet for the reward when this device's player wins an online game that lasted long enough.
class WinnerReward : public BoardBehaviour {
public:
    void HandleOnAction(const GameEventArgs& e) override;
};

} // namespace vc
