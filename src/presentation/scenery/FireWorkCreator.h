#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// Once the game is decided, sets off a firework in the winner's colour at every "FirePos" below its object.
class FireWorkCreator : public BoardBehaviour {
public:
    void Start() override;

    void Create(int playerId) const;

private:
    Subscription _onWinnerDecided;
};

} // namespace vc
