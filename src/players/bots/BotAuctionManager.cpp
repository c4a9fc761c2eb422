/*
 * Turns each call for this player's bid into one delayed decision that ends in either Bet or Pass.
 * The handle in _decision holds the pending answer, so a new call replaces it. Decide reads the
 * standing bid and the worth of the square afresh when the timer fires, not when the call arrives.
 */
#include "players/bots/BotAuctionManager.h"

#include "players/auction/AuctionManager.h"
#include "players/bots/Valuation.h"
#include "rules/board/LandsManager.h"

#include <algorithm>

namespace vc {

void BotAuctionManager::OnAuctionBetPlayerSetted(int id, int highBet) {
    PlayerAuctionManager::OnAuctionBetPlayerSetted(id, highBet);
    // Cancelled before the id is tested, so that an answer still waiting cannot fire once somebody
    // else is asked to bid.
    _decision.Cancel();
    if (id != Player().ID()) return;

    const float pause = IsSinglePlayer() ? Constants::BotBeforeMakeDecisionPause
                                         : App().Rng().Range(Constants::BotMultiplayerAuctionMakeDecisionMinPause,
                                                             Constants::BotMultiplayerAuctionMakeDecisionMaxPause);
    _decision = Invoke(pause, [this] { Decide(); });
}

void BotAuctionManager::Decide() {
    // The auction may have moved on during the pause.
    if (!AM().Awaits(Player())) return;
    const int highBet = AM().HighBetValue();
    const int worth = EstimateMyProperty(Player(), LM().CurPropertyLand());
    // With a worth of 300 the bot still answers a bid of 299, but passes at 300.
    if (State() == EState::CantBet || highBet >= worth) return Pass();
    Bet(std::min(CalculateBetValue(GetNextBetValue(highBet), worth) + 1, Player().Money()));
}

int BotAuctionManager::CalculateBetValue(int lowestBet, int worth) const {
    return IsSinglePlayer() ? App().Rng().Range(lowestBet, GetMaxBid(lowestBet, worth)) : lowestBet;
}

int BotAuctionManager::GetMaxBid(int lowestBet, int worth) const {
    const int spare = Player().Money() - lowestBet;
    const int normalRise = static_cast<int>(worth * Constants::BotNormalRiseRatio);
    Random& random = App().Rng();
    if (spare > normalRise) return lowestBet + random.Range(Constants::BotAuctionMinBetValue, normalRise);
    if (spare > Constants::BotAuctionMinBetValue) return lowestBet + Player().Money();
    return lowestBet + random.Range(1, Player().Money());
}

} // namespace vc
