#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Animator.h"

namespace vc {

/// The menu's mascot, which cheers, thanks, sulks and answers a tap.
class CharacterAnimation : public BaseBehaviour {
public:
    void Awake() override;
    void HandleOnAction(const GameEventArgs& e) override;
    void HandleOnInteraction(const InteractionEventArgs& e) override;

private:
    void OnPointerDown();
    void ShowHappiness();
    void ThrowConfetti();

    Animator _animator;
};

} // namespace vc
