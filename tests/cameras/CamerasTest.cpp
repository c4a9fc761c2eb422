/*
 * Plays short scenes on a test board and checks where the cameras end up. The main camera turns
 * between top views, goes to the dice and follows a move; the pan camera is dragged and zoomed;
 * the land camera shows a square, a card, the jail or the winner. Input comes as button presses,
 * gestures or posted messages, and the board is then run on until the cameras have had time to
 * settle.
 */
#include "harness/Throws.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/cameras/LandCamera.h"
#include "presentation/cameras/MainCamera.h"
#include "rules/dice/RollDiceManager.h"
#include "support/TestBoard.h"

namespace vc {
namespace {

using testing::ElementsAre;

/// A game whose camera has arrived at the first top view.
struct Cameras : TestBoard {
    explicit Cameras(std::string_view seats = "HH") : TestBoard(seats) { RunFor(1); }

    static MainCamera& Main() { return *CamM().mainCamera; }
    /// -1 while the land camera is off.
    static int Shot() { return CamM().landCamera->IsShowing() ? static_cast<int>(CamM().landCamera->State()) : -1; }

    void TapAt(Vector3 point) {
        // The point is projected with whichever camera is active now, so a tap meets its square in
        // that view.
        Find("BoardGestures").Call("tapped", {CamM().ActiveCamera().WorldToScreenPoint(point)});
        Frame();
    }
    void TapSquare(int id) { TapAt(LM().GetLand(id).LandGo().GetTransform().Position()); }
    void Swipe(Vector2 by) {
        Drag({900, 500}, Vector2{900, 500} + by);
        RunFor(1);
    }
    void PressWhenUsable(std::string_view path) {
        RunUntil([&] { return static_cast<bool>(FindUsable(path)); }, 5);
        Press(path);
    }
};

TEST(MainCamera, ButtonsTurnTheTopViewOneSideAtATime) {
    Cameras board;
    board.Press("BTN_CameraMoveRight");
    // Right goes from 0 round to 3. This second press comes during that turn and is dropped; taken
    // as well, it would lead to 2.
    board.Press("BTN_CameraMoveRight");
    board.RunFor(1);
    EXPECT_EQ(board.Main().TopInd(), 3);
    EXPECT_LT(Distance(board.Main().Position(), board.Find("CameraTop/Pos3").GetTransform().Position()), 0.01f);
    board.Press("BTN_CameraMoveLeft");
    EXPECT_EQ(board.Main().TopInd(), 0);
}

TEST(MainCamera, OnlyALongSidewaysSwipeTurnsTheView) {
    const struct {
        Vector2 swipe;
        int topInd;
    } swipes[] = {{{173, 0}, 0}, {{212, 110}, 1}, {{-212, 0}, 3}, {{212, 367}, 0}};
    // A sideways swipe of 173 is too short and one of 212 is enough, but 212 by 367 is more
    // upright than sideways. Each has a new board, so it starts from side 0.
    for (const auto& [swipe, topInd] : swipes) {
        Cameras board;
        board.Swipe(swipe);
        EXPECT_EQ(board.Main().TopInd(), topInd) << swipe.x << ", " << swipe.y;
    }
}

TEST(MainCamera, NothingKeepsItFromTheDiceAndTheyWaitForIt) {
    Cameras board;
    board.Press("BTN_CameraMoveLeft");
    board.RunFor(0.5f);
    board.CurPlayer().SendBeforeRollDiceMsg();
    board.Main().MoveCameraOnPlayerSide(board.Find("StatusBar/Red"));
    // Posted directly, so that it is the camera and not a disabled button that must refuse it.
    Messenger::Notify(EInteraction::CameraMoveLeftBtnPressed);
    board.CamM().SwitchCamera();

    // The run stops as soon as the dice roll, so the position below is the one at which they were
    // let go.
    ASSERT_TRUE(board.RunUntil([] { return RollDiceManager::Instance().IsRolling(); }, 2));
    EXPECT_TRUE(board.CamM().IsMain());
    EXPECT_LT(Distance(board.Main().Position(), board.Find("CameraDicePos").GetTransform().Position()), 0.01f);
    EXPECT_FALSE(board.FindUsable("BTN_CameraMoveLeft"));
}

TEST(MainCamera, EndsAMoveAtTheTokenOrAboveTheBoardForADebtor) {
    Cameras board;
    board.LandOn(20);
    board.RunFor(1);
    EXPECT_LT(Distance(board.Main().Position(), board.CurLand().CameraTransform().Position()), 0.01f);

    board.EndTurn();
    // With 1 left, Red cannot pay for square 38, so the view ends above the board and not at the
    // token.
    board.Player(Red).SetMoney(1);
    board.LandOn(38);
    board.RunFor(1);
    EXPECT_LT(Distance(board.Main().Position(), board.Find("CameraTop/Pos3").GetTransform().Position()), 0.01f);
}

TEST(PanCamera, LetsTheDiceRollAtOnceAndOnlyOnce) {
    Cameras board;
    MessageRecorder posts({EMessage::PanCameraReadyToRoll, EMessage::CameraToDiceMovementCompleted});
    board.CamM().SwitchCamera();
    board.CurPlayer().SendBeforeRollDiceMsg();
    EXPECT_TRUE(RollDiceManager::Instance().IsRolling());
    // The move is played out before the messages are taken, so a late second go-ahead would be
    // caught too.
    board.FinishMove();
    EXPECT_THAT(posts.Take(), ElementsAre("PanCameraReadyToRoll"));
}

TEST(PanCamera, TheGroundFollowsTheFingerWithinLimits) {
    Cameras board;
    board.Press("BTN_SwitchCamera");
    board.RunFor(2);
    EXPECT_FALSE(board.FindUsable("BTN_CameraMoveLeft"));
    const Camera camera = board.CamM().ActiveCamera();
    const SceneObject gestures = board.Find("BoardGestures");

    const Vector3 held = *camera.ScreenPointToRay({900, 600}).GroundPoint();
    // The first finger position takes hold of the ground; the later ones drag it, and the held
    // point must end within a pixel of the last.
    for (const Vector2 finger : {Vector2{900, 600}, {1000, 650}, {1200, 700}}) {
        gestures.Call("dragged", {finger});
        board.Frame();
    }
    EXPECT_LT((camera.WorldToScreenPoint(held) - Vector2{1200, 700}).Length(), 1);
    gestures.Call("dragEnded");

    gestures.Call("zoomed", {1000});
    board.RunFor(5);
    EXPECT_GT(camera.Position().y, 25);
    EXPECT_LT(camera.Position().Length(), 220);
}

TEST(Taps, OpenAPropertyAndNameAnythingElse) {
    Cameras board;
    board.TakeLog();
    board.TapSquare(4);
    board.TapAt(board.Player(Blue).Position() + Up * 3);
    EXPECT_THAT(board.TakeLog(),
                ElementsAre("This is " + board.LM().GetLand(4).Name() + ".", testing::HasSubstr("Blue")));
    EXPECT_TRUE(UI::IsTurnWnd());

    board.TapSquare(13);
    EXPECT_TRUE(UI::IsLandWnd());
    EXPECT_EQ(board.Shot(), 13);
    board.PressWhenUsable("LandWindow/BTN_LandMenuClose");
    EXPECT_EQ(board.Shot(), -1);

    // Once a roll is announced, the same tap opens nothing.
    board.CurPlayer().SendBeforeRollDiceMsg();
    board.TapSquare(13);
    EXPECT_FALSE(UI::IsLandWnd());
}

TEST(Freeze, FollowsTheWindowsAndWhoseTurnItIs) {
    Cameras board("HB");
    EXPECT_FALSE(board.CamM().IsFrozen());
    board.TapSquare(13);
    EXPECT_TRUE(board.CamM().IsFrozen());
    board.PressWhenUsable("LandWindow/BTN_LandMenuClose");
    EXPECT_FALSE(board.CamM().IsFrozen());

    board.LandOn(20);
    board.RunFor(1);
    // The turn goes to the B seat: a land window opened now does not freeze the camera, while
    // Escape still does.
    board.EndTurn();
    Messenger::Notify(EInteraction::LandMarkTouched, &board.Property(13));
    EXPECT_TRUE(UI::IsLandWnd());
    EXPECT_FALSE(board.CamM().IsFrozen());
    board.PressWhenUsable("LandWindow/BTN_LandMenuClose");
    board.PressKey(Key::Escape);
    EXPECT_TRUE(board.CamM().IsFrozen());
}

TEST(LandCamera, ShowsWhatAPersonHasToDecideOn) {
    const struct {
        const char* seats;
        int square;
        int shot;
    } landings[] = {{"HH", 6, 6},  {"HH", 12, 12}, {"HH", 9, -1},
                    {"HH", 4, -1}, {"BH", 6, -1},  {"HH", 7, static_cast<int>(ELandCameraState::CardGoToJail)}};
    for (const auto& landing : landings) {
        TestBoard board(landing.seats);
        board.Give(Red, {9});
        // Square 9 is owned from here on, so landing there leaves nothing to decide; the 9 put on
        // the chance pile is a card, meant for the landing on 7.
        board.Stack(board.CardM().ChanceCards(), 9);
        board.LandOn(landing.square);
        board.Frame();
        EXPECT_EQ(Cameras::Shot(), landing.shot) << landing.seats << landing.square;
    }
}

TEST(LandCamera, ShowsTheJailForATurnInIt) {
    Cameras board;
    board.Jail(Red);
    board.LandOn(20);
    board.EndTurn();
    board.RunFor(1);
    EXPECT_EQ(board.Shot(), static_cast<int>(ELandCameraState::Prison));
    EXPECT_FALSE(board.FindUsable("BTN_CameraMoveLeft"));
    board.PressWhenUsable("BTN_InJailPay");
    EXPECT_EQ(board.Shot(), -1);
    EXPECT_FALSE(board.CamM().IsFrozen());
}

TEST(LandCamera, NeverOutlastsItsWindow) {
    Cameras board;
    board.TapSquare(13);
    // The turn window takes over without the land window's own button being pressed, and the land
    // camera must go with it.
    Messenger::Notify(EMessage::TurnResultsHandle);
    board.Frame();
    EXPECT_TRUE(UI::IsTurnWnd());
    EXPECT_EQ(board.Shot(), -1);
}

TEST(LandCamera, EndsOnTheWinner) {
    Cameras board;
    board.Player(Blue).ChangeMoneyValue(-5000);
    board.PressWhenUsable("BTN_Bankrupt");
    board.RunFor(3);
    // Earlier in a game this would bring up the property's own shot, but the winner keeps the
    // camera.
    Messenger::Notify(EInteraction::LandMarkTouched, &board.Property(13));
    EXPECT_EQ(board.Shot(), static_cast<int>(ELandCameraState::Win));
}

} // namespace
} // namespace vc
