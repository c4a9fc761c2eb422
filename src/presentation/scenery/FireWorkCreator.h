#pragma once

#include "core/BoardObject.h"
#include "engine/scene/Transform.h"

namespace vc {

/// Sets off fireworks in the winner's colour at every fire point of the board.
class FireWorkCreator : public BoardObject {
public:
    /// Finds the fire points below the board's "Fireworks" object, whose absence is an error.
    FireWorkCreator();

    void Create(int playerId) const;

private:
    std::vector<Transform> _firePoses;
};

} // namespace vc
