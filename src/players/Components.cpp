/*
 * Adds the bank, the roster, the auction and the trade components to the engine's registry, in a
 * single call.
 */
#include "players/Components.h"

#include "engine/ComponentRegistry.h"
#include "players/PlayersManager.h"
#include "players/auction/AuctionManager.h"
#include "players/trade/TradeManager.h"

namespace vc {

void RegisterPlayersComponents(ComponentRegistry& registry) {
    registry.Add<BankPlayer>();
    registry.Add<PlayersManager>();
    registry.Add<AuctionManager>();
    registry.Add<TradeManager>();
}

} // namespace vc
