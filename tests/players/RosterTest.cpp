/*
 * Checks the list of players from seating to the final ranking. Boards are built from a string of
 * seats, and players are then put out with SendBunkruptMsg, which hands on the turn or ends the
 * game. The last test covers how names are shortened for the number of seats.
 */
#include "core/roots/RootGame.h"
#include "rules/results/GameOverManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using namespace testing;

// Works on lists of pointers and keeps their order, so the tests can compare turn order and
// ranking as plain ids.
template <class List> std::vector<int> IdsOf(const List& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const auto* item : list) ids.push_back(item->ID());
    return ids;
}

// The dash leaves Red's seat empty without shifting the colours after it. AllPlayers keeps the
// order of the seats, while Players holds the order of play, which depends on the seed.
TEST(Roster, SeatsWithAGapKeepTheirColoursAndTheLastMovesLast) {
    std::vector<int> firstMovers;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        GameRig::Options options;
        options.seed = seed;
        TestBoard board(BoardRig::NewGame{"H-BH", 1500}, options);
        EXPECT_THAT(IdsOf(board.PM().AllPlayers()), ElementsAre(Blue, Green, Yellow));
        EXPECT_TRUE(board.Player(Green).IsBot());
        EXPECT_EQ(board.Player(Yellow).Money(), 1500);
        EXPECT_EQ(board.PM().Players().back()->ID(), Yellow);
        firstMovers.push_back(board.CurPlayer().ID());
    }
    // Six seeds have to produce both first movers at least once, or the draw would not be varying.
    EXPECT_THAT(firstMovers, IsSupersetOf({Blue, Green}));
}

TEST(Roster, LossesPassTheTurnRankThePlayersAndEndTheGame) {
    TestBoard board("HHHH");
    MessageRecorder ends({EMessage::GameOver});
    board.Player(Green).SetMoney(2100);
    board.Player(Red).SetMoney(900);
    board.EndTurn();
    board.TakeLog();
    board.CurPlayer().SendBunkruptMsg();
    EXPECT_EQ(board.CurPlayer().ID(), Green);
    EXPECT_THAT(board.TakeLog(), ElementsAre("Green to move.", "Red is out of the game."));
    board.EndTurn();
    board.CurPlayer().SendBunkruptMsg();
    EXPECT_EQ(board.CurPlayer().ID(), Blue);
    // Those still playing come first, Green with 2100 before Blue with 2000. The losers follow,
    // with Red, the first to leave, at the bottom.
    EXPECT_THAT(IdsOf(board.GOM().Results()), ElementsAre(Green, Blue, Yellow, Red));
    EXPECT_THAT(ends.Take(), IsEmpty());

    board.TakeLog();
    board.CurPlayer().SendBunkruptMsg();
    board.RunFor(1);
    EXPECT_THAT(ends.Take(), SizeIs(1));
    // The last loss ends the game, so no further "to move" line may appear.
    EXPECT_THAT(board.TakeLog(), ElementsAre("Blue is out of the game."));
    EXPECT_EQ(board.Find("WinnerCopy").Get<Color>("color"), board.Player(Green).GetColor());
    EXPECT_TRUE(UI::IsGameOverWnd());
}

TEST(Roster, TheRichestComputerPlayerWinsWhenNoPersonIsLeft) {
    TestBoard board("HBB");
    board.Player(Green).SetMoney(2001);
    board.CurPlayer().SendBunkruptMsg();
    EXPECT_TRUE(board.GOM().IsGameOver());
    EXPECT_EQ(board.PM().GetWinnerPlayer().ID(), Green);
    // Two computer players are still solvent, and neither may go on rolling once the game is over.
    MessageRecorder rolls({EMessage::BeforeRollDice});
    board.RunFor(10);
    EXPECT_THAT(rolls.Take(), IsEmpty());
}

TEST(Roster, LongNamesAreCutByCharactersToTheRoomThereIs) {
    // These letters take two bytes each in UTF-8, so a count of bytes would cut too early. With
    // three seats, eight letters and the dots remain; with four, five letters and the dots. The
    // nine-letter name stays whole in all three cases.
    for (const auto& [seats, shown] : {std::pair("HH", "Александрина"), {"HHH", "Александ..."}, {"HHHH", "Алекс..."}}) {
        BoardData data = BoardRig::Opening(seats);
        data.playersData[Blue].name = "Александрина";
        data.playersData[Red].name = "Владислав";
        TestBoard board(data);
        EXPECT_EQ(board.Player(Blue).ShortenName(), shown);
        EXPECT_EQ(board.GOM().GetPlayerResultData(Blue).ShortenName(), shown);
        EXPECT_EQ(board.Player(Red).ShortenName(), "Владислав");
    }
}

} // namespace
} // namespace vc
