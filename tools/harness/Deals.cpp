/*
 * Carries out auctions and trades: the opening functions send the game a message and run a frame,
 * and the others work the windows' controls as a player would.
 */
#include "harness/Deals.h"

#include "players/PlayersManager.h"
#include "presentation/trade/TradeSlot.h"
#include "rules/board/LandsManager.h"

namespace vc::Deals {

using Board = BoardShortcuts;

void OpenAuction(GameRig& game) {
    Messenger::Notify(EInteraction::AuctionBtnPressed, Board::CurLand().ID());
    game.Frame();
}

void Bid(GameRig& game, int amount) {
    game.Slide("AuctionWindow/SLDR_Bet", amount);
    game.Press("AuctionWindow/BTN_Bet");
}

void Pass(GameRig& game) {
    game.Press("AuctionWindow/BTN_Cancel");
}

void OpenTrade(GameRig& game, int partnerId, int landId) {
    Messenger::Notify(EInteraction::TradeBtnPressed, &Board::PM().GetPlayer(partnerId),
                      std::vector{Board::LM().FindPropertyLand(landId)});
    game.Frame();
}

void DragAcross(GameRig& game, std::string_view item) {
    const SceneObject chip = game.FindUsable("TradeWindow/" + std::string(item));
    // The slot that holds the chip knows the slot opposite. Only x is taken from that one, so the
    // drag runs level.
    const auto target = chip.GetComponentInParent<TradeSlot>()->GameObject().Get<SceneObject>("partner");
    const Vector2 from = game.CentreOf(chip), to{game.CentreOf(target).x, from.y};
    // Without a window the press is given by hand before the drag: first the pointer's position,
    // then the chip's signal.
    if (!game.GetWindow()) {
        game.Game().Input().PressPointer(from);
        chip.Call("pressed");
    }
    game.Drag(from, to);
}

std::vector<std::string> ItemsIn(GameRig& game, std::string_view list) {
    std::vector<std::string> names;
    for (const SceneObject& item : game.Find(list).Children())
        if (item.ActiveSelf()) names.push_back(item.Name());
    return names;
}

} // namespace vc::Deals
