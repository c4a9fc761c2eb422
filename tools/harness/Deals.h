#pragma once

// Auctions and trades played through the controls of their windows.

#include "harness/GameRig.h"

namespace vc::Deals {

/// Has the current player put the square on which it stands up for auction.
void OpenAuction(GameRig& game);
/// For the person whose turn it is to bid.
void Bid(GameRig& game, int amount);
void Pass(GameRig& game);

/// As the land menu does, asking for the square if one is given.
void OpenTrade(GameRig& game, int partnerId, int landId = -1);
/// Drags the trade window's shown item of that name ("Land6Bar", "TradeMoney") onto its panel's other list.
void DragAcross(GameRig& game, std::string_view item);
/// The names of the items that a list shows, such as "TradeFromPlayer/DealContent".
std::vector<std::string> ItemsIn(GameRig& game, std::string_view list);

} // namespace vc::Deals
