#pragma once

// What a square is worth to a computer player: its price, scaled by how much it does for a whole group.

namespace vc {

class BotPlayer;
class PropertyLand;

/// For a square that the player holds or bids for. The richer the player, the more it is worth.
int EstimateMyProperty(const BotPlayer& player, const PropertyLand& land);
/// For a square that the player could get from another in a trade.
int EstimateCompetitorProperty(const BotPlayer& player, const PropertyLand& land);

} // namespace vc
