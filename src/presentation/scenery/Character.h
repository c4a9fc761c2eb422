#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// The figure that presents the cards. It wears the colour of the player who drew the last one.
class Character : public BoardBehaviour {
public:
    void Start() override;

    /// Takes the current player's colour.
    void SetCurrentTexture();
};

} // namespace vc
