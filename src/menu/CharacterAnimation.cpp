/*
 * Turns game messages, button presses and taps into animator triggers. Good news goes through
 * ShowHappiness, which schedules the cheer and the confetti as two separate delayed calls; the
 * other reactions set their trigger at once.
 */
#include "menu/CharacterAnimation.h"

namespace vc {

void CharacterAnimation::Awake() {
    _animator = Animator(GameObject());
    Expose("OnPointerDown", [this] { OnPointerDown(); });
}

void CharacterAnimation::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::VideoAdWatched: return ShowHappiness();
    case EMessage::FeedbackSent: return _animator.SetTrigger("Thank");
    case EMessage::GameRated:
        if (e.Data0.As<bool>()) _animator.SetTrigger("Thank");
        return;
    default: return;
    }
}

void CharacterAnimation::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::ThanksForPurchaseOkBtnPressed: return ShowHappiness();
    case EInteraction::WatchAdCanceledBtnPressed: return _animator.SetTrigger("Sad");
    default: return;
    }
}

// A tap counts only in the idle state, so tapping during another animation sets no trigger.
void CharacterAnimation::OnPointerDown() {
    if (_animator.StateName() == "Idle") _animator.SetTrigger("Click");
}

// Both delays count from this moment, so neither call waits for the other.
void CharacterAnimation::ShowHappiness() {
    Invoke(Constants::MenuCharacterAnimHappyDelay, [this] { _animator.SetTrigger("Happy"); });
    Invoke(Constants::MenuCharacterConfettiEnableDelay, [this] { ThrowConfetti(); });
}

void CharacterAnimation::ThrowConfetti() {
    const auto confetti = Setting<SceneObject>("confettiEffect");
    // An effect that is already playing is not started again, but the message below goes out
    // either way, even when the scene has no effect.
    if (confetti && !confetti.Get<bool>("playing")) confetti.Call("play");
    Messenger::Notify(EMessage::ConfettiEnabled);
}

} // namespace vc
