/*
 * Gives the bot random pauses, drawn from the multiplayer ranges, before it rolls, decides or
 * closes a card. It closes a card by sending the same interaction that the close button stands
 * for.
 */
#include "online/board/MultiplayerBotPlayer.h"

#include "core/utils/Utils.h"
#include "rules/turn/StatusManager.h"

namespace vc {

using namespace Constants;

void MultiplayerBotPlayer::HandleOnAction(const GameEventArgs& e) {
    BotPlayer::HandleOnAction(e);
    // The card may be closed before the delay is over; without the cancel the late press could hit
    // the next card.
    if (e.Message == EMessage::CardClosed) _closeCard.Cancel();
    if (e.Message != EMessage::BeforeCardOpened || !IsCurrent()) return;
    _closeCard =
        Invoke(App().Rng().Range(BotMultiplayerCloseCardDesitionMinTime, BotMultiplayerCloseCardDesitionMaxTime),
               [] { Messenger::Notify(EInteraction::CloseCardBtnPressed); });
}

// The pause that the caller suggests is ignored.
Routine MultiplayerBotPlayer::DecisionPause(float) {
    co_await WaitForSeconds(
        App().Rng().Range(BotMultiplayerBeforeMakeDecisionMinPause, BotMultiplayerBeforeMakeDecisionMaxPause));
}

float MultiplayerBotPlayer::BeforeRollDicePause() const {
    return App().Rng().Range(BotMultiplayerBeforeMakeMovePauseMinTime, BotMultiplayerBeforeMakeMovePauseMaxTime);
}

bool MultiplayerBotPlayer::CanMakeAfterTurnDecision() const {
    // With too little left on the timer the bot makes no decision after its move.
    return SM().Timer() > BotAfterMoveDecisionTimeMinValue;
}

void MultiplayerBotPlayer::SetName() {
    _name = Utils::GetRandomPlayerName(false);
}

} // namespace vc
