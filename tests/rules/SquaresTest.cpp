/*
 * Gives squares to players, changes levels and mortgages, and compares rents with the labels and
 * parts shown on the board. Rent depends on the other squares of a group, so many cases change one
 * square and look at another. IsShown finds the visible parts and PriceLabel reads the text.
 */
#include "core/utils/Utils.h"
#include "rules/board/GroupsManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

// A part may hang under the square's own object or under its cell, named C and the number. The
// square is searched first, and a miss there is allowed.
bool IsShown(int landId, std::string_view part) {
    const SceneObject inSquare = FindInTree(BoardRig::LM().GetLand(landId).LandGo(), part, false);
    const SceneObject cell = FindInTree(BoardRig::LM().CellsGo(), "C" + std::to_string(landId));
    return (inSquare ? inSquare : FindInTree(cell, part)).ActiveSelf();
}

TEST(Squares, TheBoardHasItsGroupsPricesAndRoundedAmounts) {
    TestBoard board;
    std::vector<std::vector<int>> groups;
    for (const Group* group : board.GM().Groups()) groups.push_back(LandsManager::GetPropertyLandsIds(group->Lands()));
    const std::vector<std::vector<int>> expected = {{1, 3},          {6, 8, 9},    {11, 13, 14}, {16, 18, 19},
                                                    {21, 23, 24},    {26, 27, 29}, {31, 32, 34}, {37, 39},
                                                    {5, 15, 25, 35}, {12, 28}};
    EXPECT_EQ(groups, expected);

    // A mortgage brings half the price, 200 for the 400 of square 39. Redemption adds a tenth and
    // drops the fraction: 75 becomes 82.5 and then 82, and 175 becomes 192.
    const struct {
        int id, mortgage, redemption;
    } cases[] = {{1, 30, 33}, {12, 75, 82}, {37, 175, 192}, {39, 200, 220}};
    for (const auto& [id, mortgage, redemption] : cases) {
        EXPECT_EQ(board.Property(id).MortgageCost(), mortgage);
        EXPECT_EQ(board.Property(id).UnMortgageCost(), redemption);
    }
    EXPECT_THAT(board.Property(31).Rents(), ElementsAre(39, 195, 585, 1350, 1650, 1912));
    EXPECT_EQ(board.PriceLabel(39), Utils::GetFormatedPrice(400));
    EXPECT_EQ(board.PriceLabel(38), Utils::GetFormatedPrice(100));
    // An unsold square belongs to the bank, so its owner can be asked without a null check.
    EXPECT_TRUE(board.Property(39).Owner()->IsBank());
    // Square 7 exists but is no property, and 40 lies past the end of the board.
    EXPECT_ANY_THROW(board.LM().GetPropertyLand(7));
    EXPECT_ANY_THROW(board.LM().GetLand(40));
}

TEST(Squares, AStreetsRentFollowsItsGroupAndItsOwnLevel) {
    TestBoard board;
    board.Give(Red, {1});
    EXPECT_EQ(board.Property(1).GetRent(), 3);
    // The whole group doubles the bare rent of street 1 from 3 to 6, and its label changes
    // although only street 3 was given.
    board.Give(Red, {3});
    EXPECT_EQ(board.PriceLabel(1), Utils::GetFormatedPrice(6));
    EXPECT_THAT(board.TakeLog(), Contains(HasSubstr("whole Market Row")));

    // A mortgage on street 3 also takes the doubling from street 1, back to 3.
    board.Property(3).SetMortgaged(true);
    EXPECT_EQ(board.PriceLabel(1), Utils::GetFormatedPrice(3));
    EXPECT_TRUE(IsShown(3, "Mortgaged"));
    EXPECT_FALSE(IsShown(3, "Price"));

    board.Property(3).SetMortgaged(false);
    // Level 1 sets street 1 to 15, while street 3 without a level keeps its doubled rent, 2 x 6 =
    // 12.
    board.SetLevel(1, 1);
    EXPECT_EQ(board.PriceLabel(1), Utils::GetFormatedPrice(15));
    EXPECT_EQ(board.PriceLabel(3), Utils::GetFormatedPrice(12));
}

TEST(Squares, MortgagedTransportsCountUntilTheBankHasSoldAllFour) {
    TestBoard board;
    board.Give(Red, {5, 15});
    // While the bank still has transports, the mortgaged one counts: two make 50.
    board.Property(15).SetMortgaged(true);
    EXPECT_EQ(board.Property(5).GetRent(), 50);
    // Now all four are sold and only square 5 counts for Red, at 25. With 25 and 35 as well, three
    // count and make 100, because 15 is still mortgaged.
    board.Give(Blue, {25, 35});
    EXPECT_EQ(board.PriceLabel(5), Utils::GetFormatedPrice(25));
    board.Give(Red, {25, 35});
    EXPECT_EQ(board.Property(5).GetRent(), 100);
}

TEST(Squares, AUtilityShowsItsFactorBetweenTurnsAndItsRentAfterARoll) {
    TestBoard board;
    board.Give(Red, {12});
    EXPECT_EQ(board.PriceLabel(12), "x4");
    board.Give(Red, {28});
    // With both utilities the factor is 10, so a throw of 10 costs 100. Ending the turn brings the
    // factor back to the label.
    board.Roll(4, 6);
    EXPECT_EQ(board.PriceLabel(12), Utils::GetFormatedPrice(100));
    board.EndTurn();
    EXPECT_EQ(board.PriceLabel(12), "x10");
}

TEST(Squares, TheTopLevelReplacesTheFourBelowIt) {
    TestBoard board;
    board.Give(Blue, {1, 3});
    // The levels jump up and down on one street, so parts left over from the level before would
    // show: 5 must hide 1 to 4, and 4 must bring them back.
    for (const auto& [level, expected] : {std::pair(2, "12"), {5, "5"}, {4, "1234"}, {0, ""}}) {
        board.SetLevel(1, level);
        std::string shown;
        for (const char digit : {'1', '2', '3', '4', '5'})
            if (IsShown(1, std::string("L") + digit)) shown += digit;
        EXPECT_EQ(shown, expected);
    }
}

TEST(Squares, ALostPlayersSquaresGoBackAsNewAndLoseTheirGold) {
    TestBoard board("HHH");
    board.Give(Blue, {1, 3, 5});
    board.Give(Red, {37, 39});
    board.SetLevel(1, 3);
    board.Property(5).SetMortgaged(true);
    // Street 3 turns gold because Blue owns the whole group, though it has no level itself.
    ASSERT_TRUE(IsShown(3, "Ground_gold"));

    board.CurPlayer().SendBunkruptMsg();
    for (const int id : {1, 3, 5}) {
        EXPECT_FALSE(board.Property(id).IsOwned());
        EXPECT_FALSE(IsShown(id, "Ground_gold") || IsShown(id, "Mortgaged"));
        EXPECT_TRUE(IsShown(id, "Price"));
        EXPECT_EQ(board.PriceLabel(id), Utils::GetFormatedPrice(board.Property(id).LandCost()));
    }
    EXPECT_FALSE(IsShown(1, "L1"));
    EXPECT_THAT(board.Player(Blue).Lands(), IsEmpty());
    // Red's whole group is untouched by Blue's loss and keeps its gold.
    EXPECT_TRUE(IsShown(39, "Ground_gold"));
}

} // namespace
} // namespace vc
