#pragma once

#include "core/BoardBehaviour.h"

namespace vc {

/// The figure that presents the cards. It puts on the colour of the player who draws one, which it keeps until the
/// next card, and acts out the card's kind of effect.
class Character : public BoardBehaviour {
public:
    void HandleOnAction(const GameEventArgs& e) override;

private:
    void SetCurrentTexture();
    void Present(int effectType);
};

} // namespace vc
