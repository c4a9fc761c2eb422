/*
 * Builds a fixed saved game by overwriting the money, square and holdings of each of the four
 * players of an opening position. Upgraded streets are dealt as whole groups, since
 * `BrokenInvariants` reports upgrades in a group with several owners.
 */
#include "harness/LateGame.h"

#include "harness/BoardRig.h"
#include "harness/Holdings.h"

namespace vc {

BoardData LateGame() {
    using namespace Holdings;
    BoardData game = BoardRig::Opening("HHHH");
    const auto seat = [&game](int id, int money, int square, std::vector<BoardData::PropertyData> properties) {
        game.playersData[id].money = money;
        game.playersData[id].landId = square;
        game.playersData[id].propertiesData = std::move(properties);
    };
    seat(0, 1340, 7,
         {Street(6, 4), Street(8, 4), Street(9, 5), Street(21, 1), Street(23, 2), Street(24, 2), Company(15)});
    seat(1, 615, 24,
         {Street(1, 2), Street(3, 3), Street(31, 1), Street(32, 1), Street(34, 2), Company(12), Company(28)});
    seat(2, 2080, 10,
         {Street(11, 3), Street(13, 3), Street(14, 4), Company(5), Company(35), Mortgaged(Street(26)), Street(37)});
    seat(3, 190, 33,
         {Street(16, 5), Street(18, 5), Street(19, 5), Mortgaged(Company(25)), Street(27), Mortgaged(Street(39))});
    // Player 2 was put on square 10 for this: `CheckPrisoner` reports a prisoner whose square is
    // not the jail.
    game.playersData[2].inJail = true;
    return game;
}

} // namespace vc
