/*
 * Checks that the animated character and the fireworks follow the game and take the colour of the
 * right player.
 */
#include "engine/scene/Animator.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

TEST(Character, ActsOutACardOnceAndKeepsTheColourOfThePlayerWhoDrewIt) {
    constexpr int ChanceSquare = 7, Dividend = 6;
    TestBoard board("HH");
    const SceneObject character = board.Find("Character");
    const Animator act(board.Find("AnimatedCharacter"));
    // Ends the first turn without a card, so the card below is drawn by the second player.
    board.LandOn(10);
    board.EndTurn();
    EXPECT_EQ(character.Get<Color>("color"), board.Player(0).GetColor());

    board.Stack(board.CardM().ChanceCards(), Dividend);
    board.LandOn(ChanceSquare);
    EXPECT_EQ(act.StateName(), "Happy");
    // The card is still open after four seconds, yet the act is over and does not repeat.
    board.RunFor(4);
    EXPECT_EQ(act.StateName(), "Idle");
    board.CloseCard();
    board.EndTurn();
    EXPECT_EQ(character.Get<Color>("color"), board.Player(1).GetColor());
}

TEST(Fireworks, GoUpAtEveryFirePointInTheWinnersColour) {
    // The middle seat is empty, so after player 0 loses the winner has ID 2, not 1.
    TestBoard board("H-H");
    EXPECT_TRUE(FindAllInTreeWithSubstring(board.Find("FirePos"), "FireWork", false).empty());
    board.Player(0).SendBunkruptMsg();
    board.RunFor(5);

    int index = 0;
    // Fireworks are numbered in the order of their fire points, and each must stand exactly at its
    // own point.
    for (const SceneObject& firePos : FindAllInTree(board.Find("Fireworks"), "FirePos")) {
        const auto firework = FindInTree<Transform>(firePos, "FireWork" + std::to_string(index++));
        EXPECT_EQ(firework.Position(), firePos.GetTransform().Position());
        EXPECT_EQ(firework.Get<Color>("color"), board.Player(2).GetColor());
    }
}

} // namespace
} // namespace vc
