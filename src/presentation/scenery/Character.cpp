/*
 * When a card is about to open, tints the figure in the current player's colour and then starts
 * the animation that belongs to the effect type in Data2.
 */
#include "presentation/scenery/Character.h"

#include "engine/scene/Animator.h"
#include "players/BoardPlayer.h"
#include "rules/cards/Card.h"

namespace vc {

void Character::HandleOnAction(const GameEventArgs& e) {
    if (e.Message != EMessage::BeforeCardOpened) return;
    SetCurrentTexture();
    Present(static_cast<int>(e.Data2.As<Card::EEffectType>()));
}

void Character::SetCurrentTexture() {
    GameObject().Set("color", CurPlayer().GetColor());
}

void Character::Present(int effectType) {
    const auto presenter = Find<Animator>("AnimatedCharacter");
    // Going back to "Idle" first cuts off whatever the previous card left playing.
    presenter.Play("Idle");
    presenter.SetInteger("State", effectType);
}

} // namespace vc
