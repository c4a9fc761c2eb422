/*
 * Builds a fixed game state by taking an opening from BoardRig and overwriting each of the four
 * seats.
 */
#include "tour/MidGame.h"

#include "harness/Holdings.h"

namespace vc {

BoardData MidGame() {
    using namespace Holdings;
    BoardData game = BoardRig::Opening("HHHH");
    // Sets just these four fields; all else about the player stays as the opening left it.
    const auto seat = [&](int id, const char* name, int money, int landId, std::vector<BoardData::PropertyData> lands) {
        BoardData::PlayerData& player = game.playersData[id];
        player.name = name;
        player.money = money;
        player.landId = landId;
        player.propertiesData = std::move(lands);
    };
    seat(0, "Marisol", 1240, 8,
         {Street(1, 3), Street(3, 5), Street(6), Mortgaged(Street(16)), Street(26), Street(27), Street(29), Company(5),
          Company(25), Company(12)});
    seat(1, "ЩЖЩЖЩЖЩЖЩЖЩЖЩЖЩ", 12860, 18, {Street(31, 4), Street(32, 2), Street(34, 1), Company(15)});
    // A view that reads names as rich text would swallow the tags.
    seat(2, "<b>🎲🐙</b>", 415, 24, {Street(21), Mortgaged(Street(23)), Street(9), Street(39)});
    seat(3, "Noor", 2075, 35, {});
    return game;
}

} // namespace vc
