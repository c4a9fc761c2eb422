#pragma once

#include "players/auction/PlayerAuctionManager.h"
#include "players/bots/BotManager.h"

namespace vc {

/// Bids for the computer player for as long as the standing bid is below what the square is worth to it.
class BotAuctionManager : public BotManager<PlayerAuctionManager> {
public:
    using BotManager::BotManager;

private:
    void OnAuctionBetPlayerSetted(int id, int highBet) override;
    void Decide();
    int CalculateBetValue(int lowestBet, int worth) const;
    int GetMaxBid(int lowestBet, int worth) const;

    TaskHandle _decision;
};

} // namespace vc
