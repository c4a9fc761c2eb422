/*
 * Catches the board in motion: the free camera far and near, then dice in flight, dice at rest and
 * a token between squares. It waits for states of the game where it can, and adds short fixed
 * times to reach the moment.
 */
#include "harness/BoardRig.h"
#include "harness/Throws.h"
#include "rules/dice/RollDiceManager.h"
#include "tour/Legs.h"

namespace vc {
namespace {

void ShowFreeCamera(Tour& tour, BoardRig& board) {
    const Vector2 screen = App().ScreenSize();
    board.Press("BTN_SwitchCamera");
    board.RunFor(1);
    tour.Shot(UI::EState::TurnWindow, "free-camera");
    board.Drag(screen * 0.6f, screen * 0.45f);
    board.Find("BoardGestures").Call("zoomed", {2.5});
    board.RunFor(1);
    tour.Shot(UI::EState::TurnWindow, "free-camera-near");
    board.Press("BTN_SwitchCamera");
}

void ShowRoll(Tour& tour, BoardRig& board) {
    const auto isRolling = [] { return RollDiceManager::Instance().IsRolling(); };
    PrepareRoll(6, 4);
    board.Press("BTN_TurnRollDice", 1);
    // Before the throw nothing is rolling either, so without this wait the one for the dice to
    // rest could end at once.
    board.RunUntil(isRolling);
    board.RunFor(0.6f);
    tour.Snapshot("MainBoardWindow-dice-in-flight");
    board.RunUntil([&] { return !isRolling(); });
    tour.Snapshot("MainBoardWindow-dice-at-rest");
    // The throw of 6 and 4 covers ten squares, so the token passes square 5 on its way and is
    // caught just after it.
    board.RunUntil([&] { return board.CurPlayer().LandId() == 5; });
    board.RunFor(0.15f);
    tour.Snapshot("MainBoardWindow-hop");
}

} // namespace

void TourMotion(Tour& tour) {
    BoardRig& board = tour.StartBoard(BoardRig::Opening("HBBB"));
    board.RunFor(1);
    ShowFreeCamera(tour, board);
    ShowRoll(tour, board);
}

} // namespace vc
