#include "players/Components.h"

#include "engine/ComponentRegistry.h"
#include "players/auction/AuctionManager.h"
#include "players/trade/TradeManager.h"

namespace vc {

void RegisterPlayersComponents(ComponentRegistry& registry) {
    registry.Add<AuctionManager>();
    registry.Add<TradeManager>();
}

} // namespace vc
