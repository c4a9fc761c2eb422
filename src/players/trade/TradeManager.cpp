/*
 * Runs a trade from start to end as a small state machine. Begin sets the parties and gives the
 * hand to the current player; a deal in Offer passes the hand on, and a deal in Respond completes
 * the trade. Editing during Respond goes back to Offer, so offers can pass to and fro until
 * somebody accepts or cancels. The squares, cards and money are exchanged by the players' own
 * managers, which hear the same messages.
 */
#include "players/trade/TradeManager.h"

#include "core/localization/Localization.h"
#include "core/roots/RootGame.h"
#include "core/windows/WindowsManager.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "players/auction/AuctionManager.h"
#include "players/trade/TradeOffer.h"
#include "rules/board/PropertyLand.h"
#include "rules/turn/TurnManager.h"

namespace vc {

void TradeManager::Awake() {
    Root().tradeManager = this;
    // The players' managers rely on finding the hand already moved when they hear of a deal.
    SubscribeToEvents();
    AddTwin("SendBeforeTradeStartMsg", &TradeManager::SendBeforeTradeStartMsg, From::Mover)
        .When([this](int toId, const std::vector<int>& landIds, int fromId) {
            return landIds.size() <= Constants::LandsPropertyCount && CanStartTrade(toId, fromId);
        });
}

void TradeManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::TradeManagerBeforeTradeStarted: return Begin(PM().GetPlayer(e.Data0.As<int>()));
    case EMessage::BotBeforeTradeStarted: return Begin(*e.Data0.As<TradeOffer>().tradePlayer);
    case EMessage::TradeManagerBeforeDeal: return _state == EState::Offer ? MakeOffer() : Complete();
    case EMessage::TradeManagerBeforeCancel: return Cancel();
    case EMessage::NextCurrentPlayerSetted:
    // The trade ends without a log line when the turn passes or the dice are about to roll.
    case EMessage::BeforeRollDice: return Close();
    default: return;
    }
}

void TradeManager::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::TradeBtnPressed:
        return RequestTrade(*e.Data0.As<AbstractPlayer*>(), e.Data1.As<std::vector<PropertyLand*>>());
    case EInteraction::TradeTransferDeviceBtnPressed:
        if (_isOpen && _state == EState::TransferDevice) SwitchPlayerHandle();
        return;
    default: return;
    }
}

BoardPlayer* TradeManager::PartnerOf(const BoardPlayer& player) const {
    if (&player == _playerTradeFrom) return _playerTradeTo;
    return &player == _playerTradeTo ? _playerTradeFrom : nullptr;
}

bool TradeManager::IsLocalTradePlayer() const {
    const auto isHere = [](const BoardPlayer* party) { return party && party->IsPersonHere(); };
    // In a single-player game this holds for every trade, even one between two bots.
    return IsSinglePlayer() || isHere(_playerTradeFrom) || isHere(_playerTradeTo);
}

bool TradeManager::IsTradable(const PropertyLand& land) {
    // The whole group counts: a street without upgrades is held back too while another street of
    // its group has one.
    return !land.GetGroup().HasUpgrades();
}

void TradeManager::ResetState() {
    // The hand stays where it is. If A has offered and B edits, B now holds an offer of its own;
    // B's deal then goes to MakeOffer and brings the hand back to A.
    if (_state == EState::Respond) SetState(EState::Offer);
}

void TradeManager::RequestTrade(const AbstractPlayer& partner, const std::vector<PropertyLand*>& lands) {
    if (partner.IsBank() || !CanStartTrade(partner.ID(), CurPlayer().ID())) return;
    std::vector<int> landIds;
    // Squares that cannot be traded are dropped without a word, and the trade is requested even if
    // none remain.
    for (const PropertyLand* land : lands)
        if (land && IsTradable(*land)) landIds.push_back(land->ID());
    Request(&TradeManager::SendBeforeTradeStartMsg, partner.ID(), landIds, CurPlayer().ID());
}

bool TradeManager::CanStartTrade(int toId, int fromId) const {
    return !_isOpen && !AM().IsRunning() && !Turn().IsMoveUnderWay() && CurPlayer().IsHuman() &&
           fromId == CurPlayer().ID() && toId != fromId && PM().PlayerIdExist(toId);
}

void TradeManager::SendBeforeTradeStartMsg(int toId, const std::vector<int>& landIds, int fromId) {
    Messenger::Notify(EMessage::TradeManagerBeforeTradeStarted, toId, landIds, fromId);
}

void TradeManager::Begin(BoardPlayer& partner) {
    // All fields are set before SetState, because it raises OnChanged and listeners may ask for
    // the parties at once.
    _playerTradeFrom = _curTradePlayer = &CurPlayer();
    _playerTradeTo = &partner;
    _isOpen = true;
    _tradeOfferCreated = false;
    SetState(EState::Offer);
}

void TradeManager::MakeOffer() {
    // Logged before the hand moves, since afterwards the two names would be swapped.
    SetLogInfo(Localization::GetFormattedText("PlayerWantsToTrade", _curTradePlayer->PainedName(),
                                              NotCurrentTradePlayer()->PainedName()));
    _tradeOfferCreated = true;
    // Two people at one device need a pause to pass it over. Until the button is pressed the hand
    // stays with the offering player and nothing can be edited.
    const bool partiesShareDevice = IsSinglePlayer() && _playerTradeFrom->IsHuman() && _playerTradeTo->IsHuman();
    if (partiesShareDevice)
        SetState(EState::TransferDevice);
    else
        SwitchPlayerHandle();
}

void TradeManager::SwitchPlayerHandle() {
    _curTradePlayer = NotCurrentTradePlayer();
    SetState(EState::Respond);
}

void TradeManager::Complete() {
    // Close leaves the hand untouched, so the log line below still names the player who accepted.
    Close();
    SetLogInfo(Localization::GetFormattedText("PlayerHasAcceptedTrade", _curTradePlayer->PainedName()));
    Messenger::Notify(EMessage::TradeExchangeCompleted);
}

void TradeManager::Cancel() {
    Close();
    // A trade dropped before its first offer leaves no trace in the log.
    if (_tradeOfferCreated)
        SetLogInfo(Localization::GetFormattedText("PlayerDeclinedTrade", _curTradePlayer->PainedName()));
}

void TradeManager::Close() {
    // The flag falls before anything else happens, so a second call, even one set off by closing
    // the window, does nothing. Parties, phase and the offer flag stay readable until the next
    // Begin.
    if (!std::exchange(_isOpen, false)) return;
    if (UI::IsTradeWnd()) WM().GoBack();
    Messenger::Notify(EMessage::TradeManagerItemsPositionsReset);
}

void TradeManager::SetState(EState state) {
    _state = state;
    // Raised even if the phase is the same as before; a new trade that finds Offer still set from
    // the last one relies on this.
    OnChanged.Raise(state);
}

} // namespace vc
