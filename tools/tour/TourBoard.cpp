/*
 * Plays a saved mid-game board through its windows: a roll and a purchase, the property lists, a
 * card and the log, then the pause menu and the way out. These four walks share one game, and each
 * begins where the one before left it, so their order matters. The jail and the bankruptcy need
 * situations of their own, so each alters a fresh copy of the record and starts another game from
 * it.
 */
#include "harness/Throws.h"
#include "tour/Legs.h"
#include "tour/MidGame.h"

namespace vc {
namespace {

using EState = UI::EState;

constexpr float FlightSeconds = 1.2f;
constexpr int TopLevelStreet = 3, Cinema = 11, ChanceSquare = 22, Institute = 31, Spaceport = 34, Airline = 35;

void TouchSquare(int landId) {
    Messenger::Notify(EInteraction::LandMarkTouched, &BoardRig::Property(landId));
}

void RollAndBuy(Tour& tour, BoardRig& game) {
    game.RunFor(FlightSeconds);
    tour.Shot(EState::TurnWindow);
    // The two dice have to add up to the distance to the Cinema. From square 4 that is 7, so the
    // throw is 1 and 11 - 4 - 1 = 6. The second die stays within 1 to 6 only if the player stands
    // on squares 4 to 9.
    PrepareRoll(1, Cinema - game.CurPlayer().LandId() - 1);
    const Vector2 rollButton = game.CentreOf(game.FindUsable("BTN_TurnRollDice"));
    // The button is held down while the picture is taken, and released at the same point
    // afterwards, which makes the throw.
    game.PointerDown(rollButton);
    tour.Shot(EState::TurnWindow, "charging");
    game.PointerUp(rollButton);
    game.RunFor(2);
    tour.Shot(EState::MainBoardWindow);
    game.FinishMove();
    tour.Shot(EState::LandWindow);
    game.Press("BTN_LandCardInfo");
    tour.Shot(EState::LandWindow, "details");
    game.Press("BTN_LandMenuBuy");
    game.RunFor(1.2f);
    tour.Shot(EState::TurnWindow, "bought");
}

void BrowseProperties(Tour& tour, BoardRig& game) {
    game.PressWhenUsable("BTN_MyProperties");
    game.RunFor(0.5f);
    game.Press("BTN_LandMenuLevelUp");
    tour.Shot(EState::PlayerWindow);
    for (const auto& [landId, kind] : {std::pair{16, "mortgaged"}, {25, "transport"}, {12, "utility"}}) {
        Messenger::Notify(EInteraction::LandItemBtnPressed, &BoardRig::Property(landId));
        tour.Shot(EState::PlayerWindow, kind);
    }
    game.Press("BTN_LandCard3DView");
    game.Press("BTN_LandMenuClose");
    game.PressWhenUsable("StatusBar/Yellow/BTN_Player");
    tour.Shot(EState::PlayerWindow, "empty");
    game.PressKey(Key::Escape);
    TouchSquare(TopLevelStreet);
    tour.Shot(EState::LandWindow, "top level");
    game.PressKey(Key::Escape);
    TouchSquare(Institute);
    tour.Shot(EState::LandWindow, "competitor");
    game.PressKey(Key::Escape);
}

void ReadCardAndLog(Tour& tour, BoardRig& game) {
    game.PressWhenUsable("BTN_TurnOver");
    game.LandOn(ChanceSquare);
    tour.Shot(EState::CardWindow);
    game.Press("BTN_CardClose");
    game.FinishMove();
    game.PressWhenUsable("BTN_LogUp");
    tour.Shot(EState::TurnWindow, "log");
    for (int press = 0; press < 2; ++press) {
        game.Press("BTN_LogDown");
        game.RunFor(0.3f);
    }
}

void PauseAndLeave(Tour& tour, BoardRig& game) {
    game.Press("BTN_Pause");
    tour.Shot(EState::PauseWindow);
    game.Press("BTN_Menu");
    tour.Shot(EState::ExitToMenuWindow);
    game.Press("BTN_GoToMenu");
    // Snapshot saves the screen at once, where Shot would first let the game run for 0.6 seconds
    // and could miss the loading screen.
    tour.Snapshot("LoadingWindow-board");
}

void SitInJail(Tour& tour) {
    BoardData save = MidGame();
    save.playersData[0].landId = static_cast<int>(ELand::Land10Jail);
    save.playersData[0].inJail = true;
    save.playersData[0].freeCardsData = {{.id = 0, .ownerId = 0}};
    // The last player is on the move, so ending that turn brings round player 0, who sits in jail.
    // With four players the index is 3.
    save.curPlayerInd = save.numberOfPlayers - 1;
    BoardRig& game = tour.StartBoard(save);
    // The last player gets a square to buy, so that the turn can be ended with the usual button.
    game.LandOn(Airline);
    game.Press("BTN_LandMenuBuy");
    game.PressWhenUsable("BTN_TurnOver");
    game.RunFor(FlightSeconds);
    tour.Shot(EState::TurnWindow, "jail");
}

void GoBankrupt(Tour& tour) {
    BoardData save = MidGame();
    save.playersData[0].money = 40;
    // Two players are out, and numberOfPlayers is lowered to 2 to agree with that. When the debtor
    // gives up, one player is left and the game is over.
    save.playersData[2].isLost = save.playersData[3].isLost = true;
    save.numberOfPlayers = 2;
    BoardRig& game = tour.StartBoard(save);
    game.LandOn(Spaceport);
    game.RunFor(0.5f);
    tour.Shot(EState::TurnWindow, "debt");
    game.Press("BTN_Bankrupt");
    game.RunFor(2);
    tour.Shot(EState::GameOverWindow);
}

} // namespace

void TourBoard(Tour& tour) {
    BoardRig& game = tour.StartBoard(MidGame());
    RollAndBuy(tour, game);
    BrowseProperties(tour, game);
    ReadCardAndLog(tour, game);
    PauseAndLeave(tour, game);
    // This starts a new game and destroys the one that the reference above points to, so the walks
    // that use it have to come before.
    SitInJail(tour);
    GoBankrupt(tour);
}

} // namespace vc
