/*
 * Plays both sides of a trade for the computer player. In its own turn it picks a group it nearly
 * holds, asks one rival for that rival's squares in it, and offers money alone. When an offer lies
 * with the bot, it weighs what it would get against what it would give and answers after a pause.
 * The two paths share the valuation helpers, and the last demand is remembered so that it is not
 * repeated at once.
 */
#include "players/bots/BotTradeManager.h"

#include "players/bots/Valuation.h"
#include "players/trade/TradeManager.h"
#include "rules/board/GroupsManager.h"
#include "rules/board/LandsManager.h"
#include "rules/board/PropertyLand.h"

#include <algorithm>

namespace vc {
namespace {

// The fewest squares of the group that the bot must already hold before it trades for more.
constexpr int MinTransportsToTrade = 2;
constexpr int MinUtilitiesToTrade = 1;

// Values one side of a trade as its money plus the estimate for each square, so the same side can
// be priced as a gain or as a loss by passing another estimator.
int Worth(const TradingData& side, const BotPlayer& player, int (*estimate)(const BotPlayer&, const PropertyLand&)) {
    int worth = side.money;
    for (const PropertyLand* land : side.lands) worth += estimate(player, *land);
    return worth;
}

} // namespace

void BotTradeManager::HandleOnAction(const GameEventArgs& e) {
    PlayerTradeManager::HandleOnAction(e);
    switch (e.Message) {
    case EMessage::TradeManagerBeforeDeal:
        if (TM().IsHeldBy(Player())) ReviewOffer(e.Data1.As<TradeOffer>());
        return;
    // An answer that is still to come must not meet the next trade.
    case EMessage::TradeManagerItemsPositionsReset: return _answer.Cancel();
    default: return;
    }
}

Routine BotTradeManager::MakeTradeDecision() {
    if (Player().StayInJail() || Player().IsPreBankrupt()) co_return;
    const Group* group = GetWantedGroup();
    if (!group) co_return;
    MakeOffer(GetPlayerTradeWith(), *group);
    // MakeOffer may return without opening a trade; this wait then has nothing to hold it.
    co_await WaitUntil([] { return !TM().IsOpen(); });
    co_await BotPlayer::RequestsAnswered();
}

// Streets are tried from the last group to the first and need all squares but one: two in a group
// of three, one in a group of two. Transport and then utilities are considered only when no street
// group qualifies.
const Group* BotTradeManager::GetWantedGroup() const {
    const auto& groups = GM().Groups();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        if ((*group)->IsRealEstate() && NeedTradeForGroup(**group, (*group)->Size() - 1)) return *group;

    const Group& transport = GM().GetGroupByType(Group::EType::Transport);
    if (NeedTradeForGroup(transport, MinTransportsToTrade)) return &transport;
    const Group& utilities = GM().GetGroupByType(Group::EType::Utilities);
    return NeedTradeForGroup(utilities, MinUtilitiesToTrade) ? &utilities : nullptr;
}

bool BotTradeManager::NeedTradeForGroup(const Group& group, int minCount) const {
    return Player().CalcOwnedLandsInGroup(group) >= minCount && GM().SomebodyOwnPropertyInGroup(Player(), group.Type());
}

// The first rival along the board, whether or not it holds what is wanted.
BoardPlayer& BotTradeManager::GetPlayerTradeWith() const {
    // Called only after GetWantedGroup has found a group. The throw marks a board on which no
    // rival owns anything.
    for (const PropertyLand* land : LM().Properties())
        if (land->IsOwned() && land->Owner() != &Player()) return *land->OwnerPlayer();
    throw std::logic_error("There is no offer player");
}

void BotTradeManager::MakeOffer(BoardPlayer& partner, const Group& group) {
    TradeOffer demand{&partner, {}};
    for (PropertyLand* land : group.Lands())
        if (land->Owner() == &partner) demand.tradeData.lands.push_back(land);
    // The new demand is stored before either test, so even one that is not sent becomes the demand
    // that the next is compared with.
    const bool isRepeat = std::exchange(_lastTradeDemand, demand).Equals(demand);
    // The partner is chosen without regard to the group, so it may hold nothing in it and the
    // demand may be empty.
    if (isRepeat || demand.tradeData.lands.empty()) return;

    TradeOffer proposal{&Player(), {}};
    // Offers what the squares are worth to the bot, cut to the most it may put into a trade.
    proposal.tradeData.money = std::min(Worth(demand.tradeData, Player(), EstimateCompetitorProperty), MaxTradeMoney());
    Messenger::Notify(EMessage::BotBeforeTradeStarted, demand, proposal);
    Deal();
}

void BotTradeManager::ReviewOffer(const TradeOffer& tradeOfferFromPlayer) {
    const float pause = IsSinglePlayer() ? 0
                                         : App().Rng().Range(Constants::BotMultiplayerDecitionMinTime,
                                                             Constants::BotMultiplayerDecitionMaxTime);
    const int demandProfit = Worth(tradeOfferFromPlayer.tradeData, Player(), EstimateCompetitorProperty);
    const int proposeProfit = Worth(Side(), Player(), EstimateMyProperty);
    // The gain must exceed the loss times the ratio; a gain exactly equal to that product is
    // refused.
    const bool isProfitable = proposeProfit * Constants::BotTradeProfitableRatio < demandProfit;
    // The verdict is fixed before the pause; only its delivery is delayed, and it can still be
    // cancelled through _answer.
    _answer = Invoke(pause, [this, isProfitable] { isProfitable ? Deal() : CancelTrade(); });
}

} // namespace vc
