/*
 * Keeps what one player gives in a trade and turns that player's edits, deals and cancellations
 * into requests. Each request is checked before sending and again by its twin's guard, and then
 * usually becomes a message that the managers of both parties hear. The trade's phase and hand
 * live in TradeManager, which must have set the parties before BeginSide runs. On acceptance each
 * party sends its side to the partner, and Receive books what comes in.
 */
#include "players/trade/PlayerTradeManager.h"

#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "players/trade/TradeManager.h"
#include "rules/board/PropertyLand.h"
#include "rules/cards/FreeCard.h"

#include <algorithm>

namespace vc {
namespace {

using EPhase = TradeManager::EState;

int IdOf(const PropertyLand& land) {
    return land.ID();
}

int IdOf(const FreeCard& card) {
    return card.Id();
}

template <class Item> Item* FindById(const std::vector<Item*>& items, int id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const Item* item) { return IdOf(*item) == id; });
    return found == items.end() ? nullptr : *found;
}

// Toggling moves an item to the end when it returns: from [A, B], toggling A gives [B], and
// toggling it again gives [B, A]. The item must not be null, since a null would be added like any
// other pointer.
template <class Item> void ToggleIn(std::vector<Item*>& items, Item* item) {
    if (std::erase(items, item) == 0) items.push_back(item);
}

} // namespace

void PlayerTradeManager::Awake() {
    using Self = PlayerTradeManager;
    // The sender expected here is the party with the hand and not this manager's owner, because
    // that party edits the money of both sides.
    AddTwin("SetTradeMoneyExecute", &Self::SetTradeMoneyExecute, [] {
        return TM().CurTradePlayer();
    }).When([this](int money) { return CanSetMoney(money); });
    AddTwin("SendBeforeDeal", &Self::SendBeforeDeal, From::Owner).When([this] { return CanDeal(); });
    AddTwin("SendBeforeTradeCancel", &Self::SendBeforeTradeCancel, From::Owner).When([this] {
        return TM().IsHeldBy(Player());
    });
    AddTwin("SendTradeRoleSettedMsg", &Self::SendTradeRoleSettedMsg, From::Owner).When([this](int playerId, bool) {
        return playerId == Player().ID();
    });
    AddTwin("SendBeforeTradeItemExecuteMsg", &Self::SendBeforeTradeItemExecuteMsg, From::Owner)
        .When([this](int itemId, int type, int ownerId) { return CanMoveItem(itemId, type, ownerId); });
}

void PlayerTradeManager::HandleOnAction(const GameEventArgs& e) {
    switch (e.Message) {
    case EMessage::TradeManagerBeforeTradeStarted: return OnTradeStarted(e.Data1.As<std::vector<int>>());
    // Data0 is what the bot demands and Data1 what it proposes, the order that BeginSide expects.
    case EMessage::BotBeforeTradeStarted:
        return BeginSide(e.Data0.As<TradeOffer>().tradeData, e.Data1.As<TradeOffer>().tradeData);
    case EMessage::BeforeTradeItemEffectExecute:
        // The item belongs to the player named in Data2, who need not be the one who moved it, so
        // the owner's manager makes the change.
        if (e.Data2.As<int>() == Player().ID()) MoveItem(e.Data0.As<int>(), ETradeItem{e.Data1.As<int>()});
        return;
    case EMessage::TradeManagerBeforeDeal:
        // The phase is read from the message, not from TradeManager, which handles the deal first.
        // After an offer it may already stand at Respond, and the offer would then be taken for an
        // acceptance. PartnerOf still answers after the trade has closed, since closing keeps the
        // parties.
        if (BoardPlayer* partner = TM().PartnerOf(Player()); partner && e.Data0.As<EPhase>() == EPhase::Respond)
            Messenger::Notify(EMessage::PlayerSentTradingData, partner, _side);
        return;
    case EMessage::PlayerSentTradingData:
        if (e.Data0.As<BoardPlayer*>() == &Player()) Receive(e.Data1.As<TradingData>());
        return;
    default: return;
    }
}

void PlayerTradeManager::HandleOnInteraction(const InteractionEventArgs& e) {
    switch (e.Interaction) {
    case EInteraction::TradeItemDropped:
        return RequestItemMove(e.Data0.As<int>(), e.Data1.As<ETradeItem>(), e.Data2.As<int>());
    case EInteraction::TradeDealBtnPressed:
        if (Player().IsHuman()) Deal();
        return;
    case EInteraction::TradeCancelBtnPressed: return CancelTrade();
    default: return;
    }
}

int PlayerTradeManager::MaxTradeMoney() const {
    // A player in debt can put in nothing: a balance of -50 gives 0, so that 0 stays a valid
    // amount.
    return std::max(Player().Money(), 0);
}

void PlayerTradeManager::SetTradeMoney(int money) {
    if (CanSetMoney(money)) Request(&PlayerTradeManager::SetTradeMoneyExecute, money);
}

void PlayerTradeManager::Deal() {
    if (CanDeal()) Request(&PlayerTradeManager::SendBeforeDeal);
}

void PlayerTradeManager::CancelTrade() {
    if (TM().IsHeldBy(Player())) Request(&PlayerTradeManager::SendBeforeTradeCancel);
}

void PlayerTradeManager::RequestItemMove(int itemId, ETradeItem type, int ownerId) {
    const int typeNumber = static_cast<int>(type);
    if (Player().IsHuman() && CanMoveItem(itemId, typeNumber, ownerId))
        Request(&PlayerTradeManager::SendBeforeTradeItemExecuteMsg, itemId, typeNumber, ownerId);
}

bool PlayerTradeManager::CanDeal() const {
    // IsHeldBy has to come first: it establishes that this player is a party, so PartnerOf cannot
    // return null in the last test. Both sides are checked, as either may have lost something
    // since it was put in.
    return TM().IsHeldBy(Player()) && TM().IsEditable() && CanGiveSide() &&
           TM().PartnerOf(Player())->Trader().CanGiveSide();
}

bool PlayerTradeManager::CanSetMoney(int money) const {
    // The limit is this player's own balance, whoever is editing. PartnerOf serves as the test for
    // being a party.
    return TM().IsEditable() && TM().PartnerOf(Player()) && money >= 0 && money <= MaxTradeMoney();
}

bool PlayerTradeManager::CanMoveItem(int itemId, int type, int ownerId) const {
    BoardPlayer* owner = PM().FindPlayer(ownerId);
    // The hand must be this player's, but the item may be either party's, so its owner's manager
    // decides whether it can be given.
    return TM().IsHeldBy(Player()) && TM().IsEditable() && owner && TM().PartnerOf(*owner) &&
           owner->Trader().CanGive(itemId, ETradeItem{type});
}

bool PlayerTradeManager::CanGive(int itemId, ETradeItem type) const {
    switch (type) {
    case ETradeItem::Land: {
        const PropertyLand* land = FindById(Player().Lands(), itemId);
        return land && TradeManager::IsTradable(*land);
    }
    case ETradeItem::Card: return FindById(Player().FreeCards(), itemId);
    // Moving the money item only takes the sum back to 0, so there is nothing to check.
    case ETradeItem::Money: return true;
    }
    // Reached when the number sent as a type matches no enumerator.
    return false;
}

// The window lets nobody build or spend during a trade, but another device's calls could.
bool PlayerTradeManager::CanGiveSide() const {
    for (const PropertyLand* land : _side.lands)
        if (!CanGive(land->ID(), ETradeItem::Land)) return false;
    for (const FreeCard* card : _side.freeCards)
        if (!CanGive(card->Id(), ETradeItem::Card)) return false;
    return _side.money <= MaxTradeMoney();
}

void PlayerTradeManager::OnTradeStarted(const std::vector<int>& demandedLandIds) {
    TradingData demanded;
    // The ids go to every player, and each picks out its own squares: of ids {6, 8}, a player who
    // owns only 8 starts with one square. Going through the holdings also makes a repeated id
    // count once.
    for (PropertyLand* land : Player().Lands())
        if (std::count(demandedLandIds.begin(), demandedLandIds.end(), land->ID()) && TradeManager::IsTradable(*land))
            demanded.lands.push_back(land);
    BeginSide(std::move(demanded), {});
}

void PlayerTradeManager::BeginSide(TradingData demanded, TradingData proposed) {
    if (!TM().PartnerOf(Player())) return;
    const bool isCreator = Player().IsCurrent();
    // The creator is the current player and starts with the proposal; the partner starts with the
    // demand. In a trade that a person starts the proposal is empty. The whole side is replaced,
    // so nothing is left from an earlier trade.
    _side = std::move(isCreator ? proposed : demanded);
    OnSideChanged.Raise();
    Request(&PlayerTradeManager::SendTradeRoleSettedMsg, Player().ID(), isCreator);
}

void PlayerTradeManager::MoveItem(int itemId, ETradeItem type) {
    switch (type) {
    case ETradeItem::Land: ToggleIn(_side.lands, FindById(Player().Lands(), itemId)); break;
    case ETradeItem::Card: ToggleIn(_side.freeCards, FindById(Player().FreeCards(), itemId)); break;
    case ETradeItem::Money:
        // Money is not toggled like squares and cards: moving it always clears the sum.
        _side.money = 0;
        Messenger::Notify(EMessage::PlayerTradeMoneyReseted, Player().ID());
        break;
    }
    OnSideChanged.Raise();
}

void PlayerTradeManager::Receive(const TradingData& data) {
    // The price is 0 because money is settled once for the whole trade, in the next step.
    for (PropertyLand* land : data.lands) Player().GetLandForDeal(*land, 0);
    // Each party books only the difference. If this side gives 100 and the partner 30, this player
    // changes by 30 - 100 = -70 and the partner by 100 - 30 = +70. Both sides must therefore stay
    // as agreed until both have received.
    Player().ChangeMoneyValue(data.money - _side.money);
    for (FreeCard* card : data.freeCards) Player().GetFreeCard(*card);
    Messenger::Notify(EMessage::PlayerTradeResourcesReceived, &Player());
}

void PlayerTradeManager::SetTradeMoneyExecute(int money) {
    // An unchanged sum must return before ResetState, or setting the same amount again would turn
    // an answer into a counter-offer.
    if (money == _side.money) return;
    TM().ResetState();
    _side.money = money;
    OnSideChanged.Raise();
}

void PlayerTradeManager::SendBeforeDeal() {
    // The phase is captured at sending, so that listeners can tell an offer from an acceptance
    // even after TradeManager has moved on.
    Messenger::Notify(EMessage::TradeManagerBeforeDeal, TM().State(), TradeOffer{&Player(), _side});
}

void PlayerTradeManager::SendBeforeTradeCancel() {
    Messenger::Notify(EMessage::TradeManagerBeforeCancel);
}

void PlayerTradeManager::SendTradeRoleSettedMsg(int playerId, bool isCreator) {
    Messenger::Notify(EMessage::PlayerTradeRoleSetted, playerId, isCreator);
}

void PlayerTradeManager::SendBeforeTradeItemExecuteMsg(int itemId, int type, int ownerId) {
    TM().ResetState();
    Messenger::Notify(EMessage::BeforeTradeItemEffectExecute, itemId, type, ownerId);
}

} // namespace vc
