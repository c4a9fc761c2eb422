#pragma once

#include "players/bots/BotManager.h"
#include "players/trade/PlayerTradeManager.h"

namespace vc {

class Group;

/// Offers money for the squares that keep the computer player from a whole group, and answers the offers made to it.
class BotTradeManager : public BotManager<PlayerTradeManager> {
public:
    using BotManager::BotManager;

    void HandleOnAction(const GameEventArgs& e) override;

    /// Ends at once when there is nothing to ask for; else when the trade has ended, counter-offers included.
    Routine MakeTradeDecision();

private:
    /// Null when no trade is needed.
    const Group* GetWantedGroup() const;
    bool NeedTradeForGroup(const Group& group, int minCount) const;
    BoardPlayer& GetPlayerTradeWith() const;
    void MakeOffer(BoardPlayer& partner, const Group& group);
    void ReviewOffer(const TradeOffer& tradeOfferFromPlayer);

    TradeOffer _lastTradeDemand;
    TaskHandle _answer;
};

} // namespace vc
