/*
 * Turns one player's auction buttons into requests, and the auction's announcements into that
 * player's state and purchase. A start, a bet or a pass is checked before it is requested and
 * again by its twin's condition in Awake, then goes out as a message that AuctionManager handles.
 * When a bidder is announced, every player's instance hears it: the bidder's own works out the
 * lowest bet, and the others are disabled.
 */
#include "players/auction/PlayerAuctionManager.h"

#include "players/BoardPlayer.h"
#include "players/auction/AuctionManager.h"
#include "rules/board/LandsManager.h"
#include "rules/board/PropertyLand.h"

namespace vc {

void PlayerAuctionManager::Awake() {
    using Self = PlayerAuctionManager;
    AddTwin("SendBeforeAuctionStartsMsg", &Self::SendBeforeAuctionStartsMsg, From::Owner).When([this](int landId) {
        return CanStartAuction(landId);
    });
    AddTwin("SendBeforePlayerBetMsg", &Self::SendBeforePlayerBetMsg, From::Owner).When([this](int id, int value) {
        return id == Player().ID() && CanBet(value);
    });
    AddTwin("SendBeforePlayerPassMsg", &Self::SendBeforePlayerPassMsg, From::Owner)
        .OrMaster()
        .When([this](int id, int lastBet) {
            return id == Player().ID() && lastBet == _lastBetValue && AM().Awaits(Player());
        });
    AddTwin("SendAuctionMinSldrValueSettedMsg", &Self::SendAuctionMinSldrValueSettedMsg, From::Owner)
        .When([](int minValue) { return minValue >= 0; });
    AddTwin("SendStateChangedMsg", &Self::SendStateChangedMsg, From::Owner);
}

void PlayerAuctionManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    // Zero stands for no bet yet, so a pass on the player's first turn carries 0.
    case EMessage::BeforeAuctionStarts: _lastBetValue = 0; return;
    case EMessage::AuctionBetPlayerSetted: return OnAuctionBetPlayerSetted(e.Data0.As<int>(), e.Data1.As<int>());
    case EMessage::PlayerWonAuction:
        return OnAuctionWon(e.Data0.As<int>(), *e.Data1.As<PropertyLand*>(), e.Data2.As<int>());
    default: return;
    }
}

void PlayerAuctionManager::HandleOnInteraction(const InteractionEventArgs& e) {
    const auto isMine = [&] { return e.Data0.As<int>() == Player().ID(); };
    switch (e.Interaction) {
    // Here Data0 is a land, not a player, so isMine does not apply; CanStartAuction picks out the
    // current player's instance.
    case EInteraction::AuctionBtnPressed: return StartAuction(e.Data0.As<int>());
    case EInteraction::AuctionPlayerBetValueChanged:
        if (isMine()) _betValue = e.Data1.As<int>();
        return;
    case EInteraction::AuctionPlayerBetBtnPressed:
        if (isMine()) Bet(_betValue);
        return;
    case EInteraction::AuctionPlayerPassBtnPressed:
        if (isMine()) Pass();
        return;
    default: return;
    }
}

void PlayerAuctionManager::StartAuction(int landId) {
    if (CanStartAuction(landId)) Request(&PlayerAuctionManager::SendBeforeAuctionStartsMsg, landId);
}

void PlayerAuctionManager::Bet(int value) {
    if (CanBet(value)) Request(&PlayerAuctionManager::SendBeforePlayerBetMsg, Player().ID(), value);
}

void PlayerAuctionManager::Pass() {
    if (AM().Awaits(Player())) Request(&PlayerAuctionManager::SendBeforePlayerPassMsg, Player().ID(), _lastBetValue);
}

bool PlayerAuctionManager::CanStartAuction(int landId) const {
    // The auction can only be for the square on which the current player stands, and only while no
    // other is running.
    if (!Player().IsCurrent() || AM().IsRunning() || landId != Player().LandId()) return false;
    const PropertyLand* land = LM().FindPropertyLand(landId);
    // A square that is not a property gives null and cannot be auctioned.
    return land && !land->IsOwned();
}

bool PlayerAuctionManager::CanBet(int value) const {
    // Both ends are allowed, so a player may bet all their money. Before the first bet, NoBet is
    // what goes into GetNextBetValue.
    return AM().Awaits(Player()) && value >= GetNextBetValue(AM().HighBetValue()) && value <= Player().Money();
}

void PlayerAuctionManager::OnAuctionBetPlayerSetted(int id, int highBet) {
    if (id != Player().ID()) return SetState(EState::Disabled);

    const int lowestBet = GetNextBetValue(highBet);
    const bool canBet = lowestBet <= Player().Money();
    // The lowest bet is preset, so pressing the button without changing the value bids that much.
    // If it is 60, a player with 60 can bet, while one with 59 gets CantBet and a value of 0 and
    // can only pass.
    _betValue = canBet ? lowestBet : 0;
    SetState(canBet ? EState::Enabled : EState::CantBet);
    Request(&PlayerAuctionManager::SendAuctionMinSldrValueSettedMsg, _betValue);
}

void PlayerAuctionManager::OnAuctionWon(int winnerId, PropertyLand& land, int price) {
    const bool hasWon = winnerId == Player().ID();
    SetState(hasWon ? EState::Winner : EState::Passed);
    // Every player's instance hears of the win, so without this check each of them would take the
    // land.
    if (hasWon) Player().GetLandForDeal(land, price);
}

void PlayerAuctionManager::SetState(EState state) {
    // The state is stored before the request, which carries no value: SendStateChangedMsg reads it
    // from the field.
    _state = state;
    Request(&PlayerAuctionManager::SendStateChangedMsg);
}

void PlayerAuctionManager::SendBeforeAuctionStartsMsg(int landId) {
    Messenger::Notify(EMessage::BeforeAuctionStarts, Player().ID(), landId, Player().Money());
}

void PlayerAuctionManager::SendBeforePlayerBetMsg(int id, int betValue) {
    // Stored before the message goes out, because its handlers may move the auction on, and a
    // later pass has to carry this value.
    _lastBetValue = betValue;
    Messenger::Notify(EMessage::BeforePlayerBet, id, betValue);
}

void PlayerAuctionManager::SendBeforePlayerPassMsg(int id, int lastBetValue) {
    // This comes before the message, whose handlers may announce the next bidder or a winner and
    // so set the state anew.
    SetState(EState::Passed);
    Messenger::Notify(EMessage::BeforePlayerPass, id, lastBetValue);
}

void PlayerAuctionManager::SendAuctionMinSldrValueSettedMsg(int minValue) {
    Messenger::Notify(EMessage::PlayerAuctionManagerMinSldrValueSetted, Player().ID(), minValue);
}

void PlayerAuctionManager::SendStateChangedMsg() {
    Messenger::Notify(EMessage::PlayerAuctionManagerStateChanged, Player().ID(), _state);
}

} // namespace vc
