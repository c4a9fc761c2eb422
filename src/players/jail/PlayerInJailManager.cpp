/*
 * Sends the player to jail and handles the ways out. A button press passes a check and becomes a
 * Request, whose Execute twin is guarded in Awake; a double or a served term arrives as a game
 * message and goes straight to WalkOut. These paths all end in ExitJail, which clears the stay and
 * announces how it ended. Jail-free cards change hands through FreeCard::GiveTo, so the card list
 * is only read here.
 */
#include "players/jail/PlayerInJailManager.h"

#include "core/roots/RootGame.h"
#include "players/BoardPlayer.h"
#include "rules/LogLine.h"
#include "rules/TokenMover.h"
#include "rules/board/LandsManager.h"
#include "rules/cards/CardsManager.h"
#include "rules/save/BoardData.h"

namespace vc {

void PlayerInJailManager::Awake() {
    // Paying or using a card is a choice for before the roll: once the turn has left Roll or a
    // move is under way, the guard turns the request down.
    const auto mayLeave = [this] {
        return Player().IsCurrent() && _inJail && Turn().State() == TurnManager::EState::Roll &&
               !Turn().IsMoveUnderWay();
    };
    // The amount travels with the request, so it must equal the price exactly;
    // ExitJailForMoneyExecute deducts whatever number it is given.
    AddTwin("ExitJailForMoneyExecute", &PlayerInJailManager::ExitJailForMoneyExecute, From::Mover)
        .When([=, this](int money) { return mayLeave() && money == Constants::JailFreePayValue && CanPayForGetOut(); });
    AddTwin("ExitJailByCardExecute", &PlayerInJailManager::ExitJailByCardExecute, From::Mover).When([=, this] {
        return mayLeave() && !_freeCards.empty();
    });
}

void PlayerInJailManager::LoadData() {
    const BoardData::PlayerData& record = SaveData().GetPlayerData(Player().ID());
    _inJail = record.inJail;
    _inJailThrowAttempt = record.inJailThrowAttempt;
    // A player who has lost gets the flag and the throw count back, but no cards.
    if (record.isLost) return;
    for (const BoardData::FreeCardData& card : record.freeCardsData) GetFreeCard(CardM().GetFreeCardById(card.id));
}

void PlayerInJailManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::PlayerInJailRolledDouble: return WalkOut(EOutOfJailType::ByDouble, e.Data0.As<int>());
    case EMessage::PlayerInJailFreeByTerm: return WalkOut(EOutOfJailType::ByTerm, e.Data0.As<int>());
    case EMessage::DiceMaxDoubleValueReached:
    case EMessage::CardGoToJailExecuted: return GoToJail();
    case EMessage::NextCurrentPlayerSetted: return FinishFlightToJail();
    default: return;
    }
}

void PlayerInJailManager::HandleOnInteraction(const InteractionEventArgs& e) {
    if (e.Interaction == EInteraction::JailPayMoneyBtnPressed) ExitJailForMoney(e.Data0.As<int>());
    if (e.Interaction == EInteraction::JailUseCardBtnPressed) ExitJailByCard();
}

bool PlayerInJailManager::CanPayForGetOut() const {
    return Player().Money() >= Constants::JailFreePayValue;
}

void PlayerInJailManager::GoToJail() {
    if (!Player().IsCurrent()) return;
    // Raised before the token is sent, so that whatever reacts to its arrival finds an inmate and
    // not a visitor. FinishFlightToJail also relies on it while the token is still on its way.
    _inJail = true;
    Turn().SetDoubledRoll(false);
    Root().Mover().TeleportTokenToLand(LM().GetLand(ELand::Land10Jail));
    Messenger::Notify(EMessage::GoToJailExecuted);
}

// Somebody's leaving the room can end the turn before the token has landed.
void PlayerInJailManager::FinishFlightToJail() {
    if (_inJail && !Player().IsLost() && !Player().GetLand().IsJail())
        Player().PlaceOn(LM().GetLand(ELand::Land10Jail));
}

void PlayerInJailManager::ExitJail(EOutOfJailType how) {
    _inJail = false;
    _inJailThrowAttempt = 0;
    Turn().SetDoubledRoll(false);
    Messenger::Notify(EMessage::PlayerGetOutOfJail, how);
}

void PlayerInJailManager::WalkOut(EOutOfJailType how, int steps) {
    if (!Player().IsCurrent()) return;
    // The stay ends before the move begins, and the double is cleared with it. With 0 steps the
    // player is free but stays on the square.
    ExitJail(how);
    if (steps > 0) Root().Mover().MoveTokenBySteps(steps);
}

void PlayerInJailManager::ExitJailForMoney(int money) {
    if (Player().IsCurrent() && _inJail) Request(&PlayerInJailManager::ExitJailForMoneyExecute, money);
}

void PlayerInJailManager::ExitJailForMoneyExecute(int money) {
    Player().ChangeMoneyValue(-money);
    ExitJail(EOutOfJailType::ByMoney);
}

void PlayerInJailManager::ExitJailByCard() {
    if (Player().IsCurrent() && _inJail && !_freeCards.empty()) Request(&PlayerInJailManager::ExitJailByCardExecute);
}

void PlayerInJailManager::ExitJailByCardExecute() {
    // Spends the card received last. The list must not be empty, which the guard in Awake ensures.
    _freeCards.back()->GiveTo(nullptr);
    ExitJail(EOutOfJailType::ByCard);
}

void PlayerInJailManager::AddJailFreeCard() {
    if (FreeCard* card = CardM().NextFreeCard()) return GetFreeCard(*card);
    SetLogInfo(Localization::GetText("NoJailFreeCardLeft"));
}

void PlayerInJailManager::GetFreeCard(FreeCard& card) {
    card.GiveTo(&Player());
}

} // namespace vc
