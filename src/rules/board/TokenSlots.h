#pragma once

#include "engine/Math.h"

namespace vc {

/// Where tokens stand on a square: the component on its child "TokenPositions".
class TokenSlots {
public:
    virtual Vector3 GetPosition(int playerId) const = 0;

protected:
    ~TokenSlots() = default;
};

} // namespace vc
