/*
 * Pictures the animated scenery of the board in one game: the start of a turn, the presenter with
 * four kinds of card, a purchase and the final fireworks. The cards are stacked beforehand, so
 * each landing draws a known one.
 */
#include "harness/BoardRig.h"
#include "players/jail/PlayerInJailManager.h"
#include "tour/Legs.h"

namespace vc {

void TourScenery(Tour& tour) {
    BoardRig& game = tour.StartBoard(BoardRig::Opening("HH"));
    game.RunFor(5.4f);
    tour.Snapshot("Scenery-turn");

    constexpr int ChanceSquare = 7, Cinema = 11;
    const std::pair<const char*, int> cards[] = {{"bonus", 6}, {"penalty", 11}, {"advance", 0}, {"jail", 9}};
    for (const auto& [kind, card] : cards) {
        game.Stack(game.CardM().ChanceCards(), card);
        game.LandOn(ChanceSquare);
        game.RunFor(1.1f);
        tour.Snapshot(std::string("Scenery-presenter-") + kind);
        game.CloseCard();
        // A card that sends the player to jail gets no EndTurn here; the wait below lets the game
        // move on to player 0 by itself.
        if (!game.CurPlayer().Jailer().InJail()) game.EndTurn();
    }

    game.RunUntil([] { return BoardRig::CurPlayer().ID() == 0; });
    game.LandOn(Cinema);
    game.RunUntil([&] { return static_cast<bool>(game.FindUsable("BTN_LandMenuBuy")); });
    game.Press("BTN_LandMenuBuy");
    game.RunFor(0.6f);
    tour.Snapshot("Scenery-purchase");

    game.CurPlayer().SendBunkruptMsg();
    game.RunFor(2.7f);
    tour.Snapshot("Scenery-fireworks");
}

} // namespace vc
