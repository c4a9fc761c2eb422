#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Owes the reward to this device's player when they win an online game that lasted long enough.
class WinnerReward : public BoardBehaviour {
public:
    /// The id of the reward won in this board scene; empty for none.
    static const std::string& RewardId();

    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
};

} // namespace vc
