/*
 * Exercises buying, upgrading and mortgaging, first through the messages of the buttons and then
 * by asking the rule checks directly. The first test is one chain in which a press relies on the
 * state left by those before it, so its steps cannot be reordered.
 */
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

TEST(Holdings, OnlyTheCurrentPlayerActsAndPaysTheSquaresPrices) {
    using enum EInteraction;
    TestBoard board("HHHH");
    board.Place(Red, 1);
    // Blue needs square 1 as well as 3, or the upgrade among the steps would lack its full set.
    board.Give(Blue, {1});
    board.LandOn(3);
    // A press that no longer applies changes no money, such as the second purchase. Lifting the
    // mortgage costs 33: the 30 received and a tenth more.
    const std::pair<EInteraction, int> steps[] = {
        {BuyPropBtnPressed, -60}, {BuyPropBtnPressed, 0},   {LevelUpBtnPressed, -50}, {LevelDownBtnPressed, 25},
        {LevelDownBtnPressed, 0}, {MortPropBtnPressed, 30}, {MortPropBtnPressed, 0},  {UnMortPropBtnPressed, -33}};
    for (const auto& [press, change] : steps) {
        const int before = board.Player(Blue).Money();
        // A purchase is of the square that the player stands on; the other presses name the selected square.
        Messenger::Notify(press, press == BuyPropBtnPressed ? Payload() : Payload(&board.Property(3)));
        EXPECT_EQ(board.Player(Blue).Money() - before, change) << NameOf(press);
    }
    EXPECT_THAT(LandsManager::GetPropertyLandsIds(board.Player(Blue).Lands()), ElementsAre(1, 3));
    EXPECT_EQ(board.Player(Red).Money(), 2000);
}

TEST(Holdings, UpgradesNeedAFullSetAndMoneyButNoEvenBuilding) {
    TestBoard board;
    BoardPlayer& blue = board.Player(Blue);
    const RealEstateLand& street = board.LM().GetRealEstateLand(1);
    board.Give(Blue, {1});
    board.Give(Red, {3});
    EXPECT_FALSE(blue.CanLevelUp(street));
    board.Give(Blue, {3});
    // Giving a square that already has an owner takes it from that owner.
    EXPECT_THAT(board.Player(Red).Lands(), IsEmpty());
    EXPECT_FALSE(board.Player(Red).CanLevelUp(street));

    board.Property(3).SetMortgaged(true);
    EXPECT_FALSE(blue.CanLevelUp(street));
    board.Property(3).SetMortgaged(false);
    // Square 1 at level 4 beside a bare square 3 is allowed, but it keeps square 3 from being
    // mortgaged.
    board.SetLevel(1, 4);
    EXPECT_FALSE(blue.Landowner().CanMortgage(board.Property(3)));
    blue.SetMoney(49);
    EXPECT_FALSE(blue.CanLevelUp(street));
    blue.SetMoney(50);
    EXPECT_TRUE(blue.CanLevelUp(street));
    board.SetLevel(1, 5);
    EXPECT_FALSE(blue.CanLevelUp(street));
    EXPECT_TRUE(blue.CanLevelDown(street));
}

} // namespace
} // namespace vc
