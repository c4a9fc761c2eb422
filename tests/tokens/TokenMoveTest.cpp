/*
 * Plays token moves on a board rig and checks what they post, how high the token rises and where
 * it comes to rest. Tests that follow the stages make a MoveRecorder once the board is set up and
 * before the move starts, because it hears only what is posted while it lives. It turns the
 * messages of one move into short strings and ignores everything after that move's completion.
 */
#include "presentation/tokens/TokenMoveManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Notes the stages of the first move that is made, with squares as numbers.
struct MoveRecorder {
    void Hear(const GameEventArgs& e) {
        if (done) return;
        // Called only for messages whose first datum is a square. The message about sides carries
        // something else there, so this must not run up front.
        const auto square = [&e] { return std::to_string(e.Data0.As<Land*>()->ID()); };
        if (e.Message == EMessage::PlayerStepCompleted)
            stages.push_back(square() + " of " + std::to_string(BoardRig::MM().NumberOfSteps()));
        if (e.Message == EMessage::PlayerTeleportMoveSideChanged) stages.push_back("side " + e.Data0.ToString());
        if (e.Message == EMessage::PlayerMoveCompleted) {
            stages.push_back((e.Data1.As<int>() == 0 ? "hopped to " : "flew to ") + square());
            done = true;
        }
    }

    /// Runs to the end of the move, and gives the greatest height that the token reached.
    float Finish(BoardRig& board) const {
        // The height is sampled whenever RunUntil checks the condition, so the true peak may lie
        // between two samples.
        float peak = 0;
        EXPECT_TRUE(board.RunUntil([&] {
            peak = std::max(peak, board.CurPlayer().Position().y);
            return done;
        }));
        return peak;
    }

    std::vector<std::string> stages;
    bool done = false;
    // Declared last, so that `stages` and `done` exist before the first message can arrive.
    Subscription subscription = Messenger::OnAction().Subscribe([this](const GameEventArgs& e) { Hear(e); });
};

// The slot depends on the player's id, so tokens that share a square have places of their own.
void ExpectOnItsSlot(const BoardPlayer& player) {
    EXPECT_LT(Distance(player.Position(), player.GetLand().GetLowPosition(player.ID())), 0.01f);
}

TEST(TokenMove, HopsCountDownRoundTheCornerAndTurnTheToken) {
    TestBoard board;
    board.Place(Blue, 38);
    MoveRecorder move;
    board.Roll(1, 2);
    // The count is the distance from the square just left to the target: 3 from 38 to 1, then 2
    // from 39, then 1 from 0.
    EXPECT_THAT(move.stages, ElementsAre("39 of 3", "0 of 2", "1 of 1", "hopped to 1"));
    EXPECT_EQ(board.MM().NumberOfSteps(), 0);
    EXPECT_FALSE(board.MM().IsCanMove());
    board.RunFor(1);
    ExpectOnItsSlot(board.Player(Blue));
    EXPECT_GT((board.Player(Blue).Rotation() * Forward).x, 0.99f);
}

TEST(TokenMove, GoingBackHopsAgainstTheDirectionOfPlay) {
    TestBoard board;
    board.Place(Blue, 2);
    MoveRecorder move;
    board.MM().MoveTokenToLand(board.LM().GetLand(39), TokenMoveManager::EDirection::Backward);
    move.Finish(board);
    // The count is still measured in the direction of play, so it grows on the way back: 37 from 2
    // to 39, 38 from 1 and 39 from 0.
    EXPECT_THAT(move.stages, ElementsAre("1 of 37", "0 of 38", "39 of 39", "hopped to 39"));
}

// With ten squares to a side, 7 to 24 passes from side 0 to sides 1 and 2. From 7 to 5 the target
// lies behind, so the flight goes all the way round. The flight to jail reports no side and rises
// higher.
TEST(TokenMove, FlightsFollowTheSidesExceptToJail) {
    const struct {
        int from, to;
        bool jailed;
        std::vector<std::string> stages;
        float height;
    } flights[] = {
        {7, 24, false, {"side 1", "side 2", "flew to 24"}, 10},
        {36, 0, false, {"flew to 0"}, 10},
        {36, 39, false, {"flew to 39"}, 10},
        {7, 5, false, {"side 1", "side 2", "side 3", "side 0", "flew to 5"}, 10},
        {33, 10, true, {"flew to 10"}, 35},
    };
    for (const auto& flight : flights) {
        TestBoard board;
        board.Place(Blue, flight.from);
        board.Player(Blue).Jailer().SetInJail(flight.jailed);
        MoveRecorder move;
        board.MM().TeleportTokenToLand(board.LM().GetLand(flight.to));
        EXPECT_NEAR(move.Finish(board), flight.height + Constants::PlayerFloorOffset, 0.01f);
        EXPECT_THAT(move.stages, ElementsAreArray(flight.stages));
        ExpectOnItsSlot(board.Player(Blue));
    }
}

// Whether a token is in the way depends on both slots: Blue leaving 4 rises to 12.6 for Red on 5
// but stays at 7 for Red on 4, and for Red passing Blue it is the reverse.
TEST(TokenMove, HopsClearTheJailAndTokensInTheWay) {
    const struct {
        ESeat mover;
        int from;
        ESeat other;
        int otherOn;
        float height;
    } hops[] = {
        {Blue, 9, Red, 0, 14},      {Blue, 4, Red, 5, 12.6f},     {Blue, 4, Red, 4, 7},
        {Red, 4, Blue, 4, 12.6f},   {Red, 4, Blue, 5, 7},         {Red, 4, Green, 4, 7},
        {Green, 9, Red, 0, 22.4f},  {Green, 10, Red, 0, 14},      {Green, 4, Yellow, 5, 12.6f},
        {Yellow, 9, Red, 0, 17.5f}, {Yellow, 4, Green, 4, 12.6f},
    };
    for (const auto& hop : hops) {
        BoardData game = BoardRig::Opening("HHHH");
        game.curPlayerInd = hop.mover;
        game.playersData[hop.mover].landId = hop.from;
        game.playersData[hop.other].landId = hop.otherOn;
        // The positions are in the data before the board is built from it, so no move has to bring
        // the tokens there.
        TestBoard board(game);
        MoveRecorder move;
        board.MM().MoveTokenToLand(board.LM().GetLand(hop.from + 1), TokenMoveManager::EDirection::Forward);
        // A frame may fall just beside the apex.
        EXPECT_NEAR(move.Finish(board), hop.height, 0.6f) << &hop - hops;
    }
}

TEST(TokenMove, AMoveEndsWithItsTurnAndALateRollMovesNobody) {
    TestBoard board;
    board.MM().MoveTokenBySteps(6);
    // Stops the six-step move after two squares, so that the turn ends below with steps still to
    // go.
    ASSERT_TRUE(board.RunUntil([&] { return board.Player(Blue).LandId() == 2; }));
    board.RunFor(0.1f);
    Messenger::Notify(EMessage::PlayerMoveTimeOver, 0);
    Messenger::Notify(EMessage::NextCurrentPlayerSetted, board.CurPlayer().ID());
    // The turn has passed to Red by now, so this roll could wrongly move either token. Both are
    // checked.
    board.MM().MoveTokenBySteps(3);
    board.RunFor(5);
    EXPECT_EQ(board.Player(Blue).LandId(), 2);
    EXPECT_EQ(board.Player(Red).LandId(), 0);
    ExpectOnItsSlot(board.Player(Blue));
    EXPECT_FALSE(board.MM().IsCanMove());
}

} // namespace
} // namespace vc
