#pragma once

// One side of a trade, as plain data.

#include <vector>

namespace vc {

class BoardPlayer;
class FreeCard;
class PropertyLand;

/// What can be put into a trade.
enum class ETradeItem { Land, Card, Money };

struct TradingData {
    std::vector<PropertyLand*> lands;
    int money = 0;
    std::vector<FreeCard*> freeCards;
};

struct TradeOffer {
    /// The same player and the same squares, of which there is at least one; money and cards do not count.
    bool Equals(const TradeOffer& other) const {
        return tradePlayer && tradePlayer == other.tradePlayer && !tradeData.lands.empty() &&
               tradeData.lands == other.tradeData.lands;
    }

    BoardPlayer* tradePlayer = nullptr;
    TradingData tradeData;
};

} // namespace vc
