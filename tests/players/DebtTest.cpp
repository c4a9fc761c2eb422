/*
 * Checks what follows when a rent or a loss takes a player's money below zero. The rent tests
 * start from LandOnRent, which leaves Blue unable to pay Red in full, and then raise Blue's money,
 * declare Blue bankrupt or read the debt as it stands. The sums build on an opening balance of
 * 2000 for each player.
 */
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

using EState = TurnManager::EState;

/// Blue, with this much money, lands on a rent of 300 to Red.
void LandOnRent(TestBoard& board, int money) {
    board.Give(Red, {37, 39});
    board.SetLevel(39, 1);
    board.Player(Blue).SetMoney(money);
    board.LandOn(39);
}

TEST(Debt, OnlyCrossingZeroIsAnnounced) {
    TestBoard board;
    MessageRecorder messages({EMessage::PlayerPreBankrupt, EMessage::PlayerAvoidBankruptcy});
    // The balance runs 0, -5, -20, -1, 0, 1. Zero still counts as solvent, so only the step to -5
    // and the return to 0 send a message.
    for (const int change : {-2000, -5, -15, 19, 1, 1}) board.Player(Red).ChangeMoneyValue(change);
    EXPECT_THAT(messages.Take(), ElementsAre("PlayerPreBankrupt(1)", "PlayerAvoidBankruptcy(1)"));
    EXPECT_EQ(board.Turn().State(), EState::Roll);
}

TEST(Debt, TheOwnerGetsTheRestOnceWhenThePayerRecovers) {
    TestBoard board("HHH");
    board.Give(Blue, {5, 15});
    LandOnRent(board, 100);
    EXPECT_EQ(board.Player(Blue).Money(), -200);
    EXPECT_EQ(board.Turn().State(), EState::Bankrupt);

    for (const int change : {-2001, 1}) board.Player(Green).ChangeMoneyValue(change);
    board.Player(Blue).Landowner().MortgageLand(5);
    // Red got Blue's 100 at once; the other 200 of the rent waits until Blue itself is back at
    // zero.
    EXPECT_EQ(board.Player(Red).Money(), 2100) << "somebody else's recovery settles nothing";
    board.Player(Blue).Landowner().MortgageLand(15);
    EXPECT_EQ(board.Player(Red).Money(), 2300);
    EXPECT_EQ(board.Turn().State(), EState::End);

    for (const int change : {-1, 1}) board.Player(Blue).ChangeMoneyValue(change);
    EXPECT_EQ(board.Player(Red).Money(), 2300);
}

TEST(Debt, AtALossTheOwnerGetsAtMostTheLiquidationValue) {
    // Beyond the 100 in hand, the second case yields 150 from squares 5 and 6, since the mortgaged
    // 12 adds nothing. The third is held to the rent of 300.
    const std::pair<std::vector<int>, int> cases[] = {{{}, 100}, {{5, 12, 6}, 250}, {{5, 15, 25}, 300}};
    for (const auto& [holdings, received] : cases) {
        TestBoard board("HHH");
        board.Give(Blue, holdings);
        if (board.Property(12).IsOwned()) board.Property(12).SetMortgaged(true);
        LandOnRent(board, 100);
        board.CurPlayer().SendBunkruptMsg();
        EXPECT_EQ(board.Player(Red).Money(), 2000 + received);
    }
}

TEST(Debt, APayerBelowZeroTakesNothingFromTheOwner) {
    TestBoard board;
    LandOnRent(board, -40);
    // A negative balance is no part payment: Red is not charged the 40, and the whole 300 stays
    // owed.
    EXPECT_EQ(board.Player(Red).Money(), 2000);
    EXPECT_EQ(board.Player(Red).DebtFromCurPlayer(), 300);
    EXPECT_EQ(board.Player(Blue).Money(), -340);
}

TEST(Debt, ATurnThatBeginsBelowZeroOffersNoRoll) {
    TestBoard board;
    board.Player(Red).ChangeMoneyValue(-2010);
    board.EndTurn();
    EXPECT_TRUE(board.Turn().CanBankrupt());
    board.Player(Red).ChangeMoneyValue(10);
    EXPECT_TRUE(board.Turn().CanRoll());
}

} // namespace
} // namespace vc
