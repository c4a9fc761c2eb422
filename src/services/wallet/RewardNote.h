#pragma once

#include "engine/Component.h"

namespace vc {

/// Tells the winner, under the results, whether their reward is in the wallet, waits for the reward service, or could
/// not be confirmed. Its `Behaviour`'s `note` is the text; empty on every other device and after a game without a
/// reward.
class RewardNote : public Component {
private:
    void Update() override;

    std::string _key;
};

} // namespace vc
