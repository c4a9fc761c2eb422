/*
 * Plays the turn in jail by requesting at most one way out, through button messages, and then
 * asking for the roll in every case.
 */
#include "players/bots/BotInJailManager.h"

namespace vc {

void BotInJailManager::HandleOnAction(const GameEventArgs& e) {
    PlayerInJailManager::HandleOnAction(e);
    if (e.Message == EMessage::PlayerInJailRollCompleted) Player().EndMove();
}

Routine BotInJailManager::MakeDesisionWithDelay() {
    co_await Pause();
    if (Player().HasJailFreeCard())
        Messenger::Notify(EInteraction::JailUseCardBtnPressed);
    else if (Player().Money() >= Constants::BotPayInJailMinDecisionValue)
        Messenger::Notify(EInteraction::JailPayMoneyBtnPressed, Constants::JailFreePayValue);
    // The roll must not overtake the card or the payment requested above.
    co_await BotPlayer::RequestsAnswered();
    Player().SendBeforeRollDiceMsg();
}

} // namespace vc
